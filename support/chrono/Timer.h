// A Timer calls a function on a thread of its own after every interval, once
// or repeatedly, optionally also once right when it starts. Each wait starts
// after the previous call has returned, so the period is the interval plus the
// call's duration. The function is called with no timer lock held.
//
// Threads: start() and stop() may be called from any thread and are
// serialised. stop() wakes the timer thread at once and joins it, so it must
// not be called while holding a lock that the function takes. Called from the
// function itself, stop() only marks the timer stopped: the thread ends after
// the function returns, and is joined by a later start(), stop() or the
// destructor. The function must not call start(), and the Timer must not
// be destroyed from its own thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

#include "support/threading/Thread.h"

namespace zubsdk_lib {

class Timer {
 public:
  // A one-shot timer: calls function once, interval_ms after start().
  Timer(std::uint32_t interval_ms, std::function<void()> function);
  Timer(std::uint32_t interval_ms, std::function<void()> function, bool recurring, bool fire_at_start);

  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // stop().
  ~Timer();

  // Starts the timer thread unless the timer is running. A timer that has
  // stopped, or whose one call has been made, starts afresh.
  void start();

  // Stops the timer: no call starts after stop() returns, and a call in
  // progress has finished by then. Does nothing harmful on an idle timer.
  void stop();

  std::uint32_t get_interval_ms() const { return _interval_ms; }
  bool is_recurring() const { return _recurring; }

 private:
  void run();
  void request_stop();  // sets the stop mark and wakes the wait

  std::mutex _start_mutex;  // guards _thread; serialises start() and stop()
  Thread _thread;

  std::mutex _wait_mutex;  // _stop is set under it, so a waiting thread never misses it
  std::condition_variable _wait_condition;
  std::atomic<bool> _stop{false};
  std::atomic<bool> _running{false};

  const std::uint32_t _interval_ms;
  const bool _recurring;
  const bool _fire_at_start;
  const std::function<void()> _function;
};

}  // namespace zubsdk_lib
