// Gate: a one-way latch for tests. Threads wait (with a time-out) until some
// thread opens it; once open it stays open. Safe from any thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace zub_test {

class Gate {
 public:
  // Notifies while holding the lock: a waiter that sees the gate open may
  // destroy it at once, so open() must be done with it by then.
  void open() {
    std::lock_guard<std::mutex> lock(_mutex);
    _open = true;
    _changed.notify_all();
  }

  // True once open; false when timeout passes first.
  bool wait(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return _open; });
  }

  bool is_open() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _open;
  }

 private:
  mutable std::mutex _mutex;  // guards _open
  mutable std::condition_variable _changed;
  bool _open = false;
};

}  // namespace zub_test
