#include "test_support/ManualClock.h"

#include <algorithm>

namespace zub_test {

namespace {
// Far from the steady clock's epoch, so "no time yet" (a default time point)
// always lies in the past.
constexpr std::chrono::hours STEADY_START{1000};
}  // namespace

ManualClock::ManualClock(zubsdk_lib::Date start)
    : _now(start), _steady_now(SteadyTimePoint(STEADY_START)), _steady_start(SteadyTimePoint(STEADY_START)) {}

zubsdk_lib::Date ManualClock::now() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _now;
}

ManualClock::SteadyTimePoint ManualClock::steady_now() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _steady_now;
}

std::chrono::microseconds ManualClock::elapsed() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return std::chrono::duration_cast<std::chrono::microseconds>(_steady_now - _steady_start);
}

bool ManualClock::wait_until(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                             SteadyTimePoint deadline, const std::function<bool()>& stop_waiting) const {
  Waiter waiter{lock.mutex(), &condition, deadline};
  {
    std::lock_guard<std::mutex> guard(_mutex);
    _waiters.push_back(&waiter);
  }
  _waiters_changed.notify_all();

  // The caller's mutex is held from each check until the wait releases it,
  // and advance() takes that mutex before it notifies: a move of time is
  // either seen by the check or wakes the wait.
  bool stopped = stop_waiting();
  while (!stopped && steady_now() < deadline) {
    condition.wait(lock);
    stopped = stop_waiting();
  }

  std::unique_lock<std::mutex> guard(_mutex);
  _waiters.remove(&waiter);
  if (waiter.busy > 0) {
    // An advance() is about to lock the caller's mutex to wake this waiter:
    // let it, then leave once it no longer needs the record.
    guard.unlock();
    lock.unlock();
    guard.lock();
    _waiters_changed.wait(guard, [&] { return waiter.busy == 0; });
    guard.unlock();
    lock.lock();
  } else {
    guard.unlock();
  }
  _waiters_changed.notify_all();
  return stopped;
}

void ManualClock::advance(std::chrono::microseconds step) {
  std::vector<Waiter*> to_wake;
  {
    std::lock_guard<std::mutex> guard(_mutex);
    if (step.count() > 0) {
      _now = zubsdk_lib::Date(_now.get_time() + step);
      _steady_now += step;
    }
    for (Waiter* waiter : _waiters) {
      ++waiter->busy;
      to_wake.push_back(waiter);
    }
  }
  for (Waiter* waiter : to_wake) {
    {
      std::lock_guard<std::mutex> waiter_lock(*waiter->mutex);
      waiter->condition->notify_all();
    }
    std::lock_guard<std::mutex> guard(_mutex);
    --waiter->busy;
  }
  _waiters_changed.notify_all();
}

std::size_t ManualClock::get_waiter_count() const {
  std::lock_guard<std::mutex> guard(_mutex);
  return _waiters.size();
}

std::vector<ManualClock::SteadyTimePoint> ManualClock::get_waiter_deadlines() const {
  std::lock_guard<std::mutex> guard(_mutex);
  std::vector<SteadyTimePoint> deadlines;
  for (const Waiter* waiter : _waiters) {
    deadlines.push_back(waiter->deadline);
  }
  return deadlines;
}

bool ManualClock::wait_for_waiters(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> guard(_mutex);
  return _waiters_changed.wait_for(guard, timeout, [&] { return _waiters.size() >= count; });
}

}  // namespace zub_test
