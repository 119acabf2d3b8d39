// ManualClock is a Clock whose time moves only when a test calls advance():
// the wall clock (a Date, starting at start) and the monotonic reading move
// together. A thread in wait_until is parked until its condition variable is
// notified or advance() carries the time to its deadline; advance() wakes
// every parked waiter so it looks at the new time.
//
// wait_for_waiters lets a test know that a thread has reached its timed wait
// before it moves the time on, so no advance is lost and nothing sleeps.
//
// Threads: every operation may be called from any thread. advance() locks
// each parked waiter's mutex briefly to wake it, so it must not be called
// while holding a mutex that a parked waiter waits with.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "support/chrono/Clock.h"

namespace zub_test {

class ManualClock : public zubsdk_lib::Clock {
 public:
  // 2026-01-01 00:00:00 UTC.
  static constexpr uint64_t DEFAULT_START_MS = 1767225600000ULL;

  explicit ManualClock(zubsdk_lib::Date start = zubsdk_lib::Date(DEFAULT_START_MS));

  // Convenience: a shared ManualClock, as the library's classes take clocks.
  static std::shared_ptr<ManualClock> make(zubsdk_lib::Date start = zubsdk_lib::Date(DEFAULT_START_MS)) {
    return std::make_shared<ManualClock>(start);
  }

  zubsdk_lib::Date now() const override;
  SteadyTimePoint steady_now() const override;
  bool wait_until(std::unique_lock<std::mutex>& lock, std::condition_variable& condition, SteadyTimePoint deadline,
                  const std::function<bool()>& stop_waiting) const override;

  // Moves both readings on by step (negative steps are ignored) and wakes
  // every parked waiter.
  void advance(std::chrono::microseconds step);

  // The time since construction on the monotonic reading.
  std::chrono::microseconds elapsed() const;

  // How many threads are parked in wait_until now.
  std::size_t get_waiter_count() const;
  // The deadlines of the parked waiters, in the order they parked.
  std::vector<SteadyTimePoint> get_waiter_deadlines() const;

  // True once at least count threads are parked in wait_until; false when
  // timeout (real time) passes first.
  bool wait_for_waiters(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

 private:
  // One parked wait_until call. The waiter owns it on its stack and takes it
  // out of the list before returning; busy counts the advance() calls about
  // to lock mutex, and the waiter leaves only when none is.
  struct Waiter {
    std::mutex* mutex;
    std::condition_variable* condition;
    SteadyTimePoint deadline;
    std::size_t busy = 0;
  };

  mutable std::mutex _mutex;  // guards _now, _steady_now and _waiters; taken after a waiter's own mutex
  mutable std::condition_variable _waiters_changed;
  zubsdk_lib::Date _now;
  SteadyTimePoint _steady_now;
  const SteadyTimePoint _steady_start;
  mutable std::list<Waiter*> _waiters;
};

}  // namespace zub_test
