// A BlockingQueue is a guarded double-ended queue whose consumer can sleep
// until data arrives.
//
// Threads: any number of producers and consumers. pop_front() never blocks;
// a consumer calls wait_for_data() first, and with several consumers must
// expect another one to have taken the element in between.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace zubsdk_lib {

template <typename T>
class BlockingQueue {
 public:
  BlockingQueue() = default;
  BlockingQueue(const BlockingQueue&) = delete;
  BlockingQueue& operator=(const BlockingQueue&) = delete;

  // Appends element and wakes one waiter.
  void push_back(T element) {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _elements.push_back(std::move(element));
    }
    _data_arrived.notify_one();
  }

  // Waits until the queue holds an element; takes nothing.
  void wait_for_data() {
    std::unique_lock<std::mutex> lock(_mutex);
    _data_arrived.wait(lock, [this] { return !_elements.empty(); });
  }

  // Whether the queue holds no element at this moment; another thread may
  // push one right after.
  bool empty() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _elements.empty();
  }

  // Removes and returns the first element, or a default-constructed T at once
  // when the queue is empty.
  T pop_front() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_elements.empty()) {
      return T();
    }
    T element = std::move(_elements.front());
    _elements.pop_front();
    return element;
  }

 private:
  std::mutex _mutex;  // guards _elements
  std::condition_variable _data_arrived;
  std::deque<T> _elements;
};

}  // namespace zubsdk_lib
