// A Clock is the library's one seam for time: the wall-clock "now" as a Date
// (what is stored and compared with bridge times), a monotonic reading (what
// windows and deadlines are measured on) and a wait on a condition variable
// that ends at a monotonic deadline. Code that keeps time takes a Clock, so a
// test can put a ManualClock (tests/test_support) in its place and move time
// on by hand instead of sleeping.
//
// Clock::system() is the default: the system clock for now(), the steady
// clock for steady_now() and the condition variable's own timed wait.
//
// Ownership: a Clock is shared (std::shared_ptr) by whoever keeps time with
// it; the system clock lives for the whole process.
// Threads: every operation may be called from any thread at the same time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "support/date/Date.h"

namespace zubsdk_lib {

class Clock {
 public:
  using SteadyTimePoint = std::chrono::steady_clock::time_point;

  virtual ~Clock() = default;

  // The current wall-clock time.
  virtual Date now() const;

  // The current monotonic time: never goes back, unrelated to the calendar.
  virtual SteadyTimePoint steady_now() const;

  // Waits on condition until stop_waiting() holds or steady_now() has reached
  // deadline, whichever comes first, and answers stop_waiting()'s last value.
  // lock must hold condition's mutex; it is released while waiting and held
  // again on return and whenever stop_waiting is called. A notification of
  // condition makes the waiter check stop_waiting again, as with
  // std::condition_variable::wait_until.
  virtual bool wait_until(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                          SteadyTimePoint deadline, const std::function<bool()>& stop_waiting) const;

  // The process-wide system clock (never destroyed, so usable at exit).
  static const std::shared_ptr<Clock>& system();

 protected:
  Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;
};

}  // namespace zubsdk_lib
