// Watchdog ends a test process that hangs: made at the start of a case, it
// waits on a condition variable for the case to end (its destructor) and,
// if the time-out passes first, prints what hung and aborts, so a call that
// never returns fails the run instead of stalling it.
//
//   zub_test::Watchdog watchdog("retrieve with a stopped queue");
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace zub_test {

class Watchdog {
 public:
  explicit Watchdog(std::string what, std::chrono::milliseconds timeout = std::chrono::seconds(120))
      : _what(std::move(what)) {
    _thread = std::thread([this, timeout] {
      std::unique_lock<std::mutex> lock(_mutex);
      if (!_ended.wait_for(lock, timeout, [this] { return _done; })) {
        std::fprintf(stderr, "Watchdog: '%s' did not end within %lld ms\n", _what.c_str(),
                     static_cast<long long>(timeout.count()));
        std::fflush(stderr);
        std::abort();
      }
    });
  }
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _done = true;
    }
    _ended.notify_all();
    _thread.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  const std::string _what;
  std::mutex _mutex;  // guards _done
  std::condition_variable _ended;
  bool _done = false;
  std::thread _thread;
};

}  // namespace zub_test
