// EventRecorder collects values that callbacks report, each with the id of
// the thread it arrived on, and lets a test wait (on a condition variable,
// with a time-out) until enough have arrived. Safe from any thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace zub_test {

template <typename T>
class EventRecorder {
 public:
  struct Event {
    T value;
    std::thread::id thread;  // the thread that recorded it
  };

  // Appends value with the calling thread's id and wakes waiters.
  void record(T value) {
    std::lock_guard<std::mutex> lock(_mutex);
    _events.push_back(Event{std::move(value), std::this_thread::get_id()});
    _changed.notify_all();
  }

  // True once at least count events are recorded; false when timeout passes
  // first.
  bool wait_for_count(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return _events.size() >= count; });
  }

  // True once done(events so far) holds; false when timeout passes first.
  // done is checked under the lock at every arrival, so an event recorded
  // between a caller's look and its wait cannot be missed.
  bool wait_until(const std::function<bool(const std::vector<Event>&)>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return done(_events); });
  }

  std::size_t count() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _events.size();
  }

  // A copy of what was recorded so far, in order of arrival.
  std::vector<Event> events() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _events;
  }

 private:
  mutable std::mutex _mutex;  // guards _events
  mutable std::condition_variable _changed;
  std::vector<Event> _events;
};

}  // namespace zub_test
