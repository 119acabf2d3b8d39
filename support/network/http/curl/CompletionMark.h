// A one-shot signal: set once, waited for by any number of threads. Setting
// notifies while holding the lock, so a waiter that returns from wait() may
// destroy the mark at once, even while the setting thread is still leaving
// set().
#pragma once

#include <condition_variable>
#include <mutex>

namespace zubsdk_lib {

class CompletionMark {
 public:
  void set() {
    std::lock_guard<std::mutex> lock(_mutex);
    _set = true;
    _changed.notify_all();
  }

  void wait() {
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait(lock, [this] { return _set; });
  }

 private:
  std::mutex _mutex;  // guards _set
  std::condition_variable _changed;
  bool _set = false;
};

}  // namespace zubsdk_lib
