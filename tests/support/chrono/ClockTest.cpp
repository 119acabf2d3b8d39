/*
 * Tests the system clock against the standard clocks, and a manual clock whose time stands still
 * until advance() is called. ParkedWaiter puts a thread into the manual clock's wait_until(). The
 * single-waiter tests first wait until the clock has registered that thread, then advance the time
 * or raise the flag, and join the thread before they read its plain result field.
 */
#include "support/chrono/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "test_support/ManualClock.h"

namespace {

using namespace std::chrono_literals;
using zub_test::ManualClock;
using zubsdk_lib::Clock;

TEST(ClockTest, SystemClockReadsTheSystemAndSteadyClocks) {
  const auto& clock = Clock::system();
  const auto before_ms = zubsdk_lib::Date().get_time_ms();
  const auto steady_before = std::chrono::steady_clock::now();
  const auto now = clock->now();
  const auto steady = clock->steady_now();
  EXPECT_GE(now.get_time_ms(), before_ms);
  EXPECT_LE(now.get_time_ms(), zubsdk_lib::Date().get_time_ms());
  EXPECT_GE(steady, steady_before);
  EXPECT_EQ(clock.get(), Clock::system().get());
}

TEST(ClockTest, SystemWaitEndsAtItsDeadlineOrWhenTheConditionHolds) {
  const auto& clock = Clock::system();
  std::mutex mutex;
  std::condition_variable condition;
  bool flag = false;

  std::unique_lock<std::mutex> lock(mutex);
  const auto start = clock->steady_now();
  // Nobody sets the flag yet, so the wait runs to its deadline and returns the condition's value,
  // false.
  EXPECT_FALSE(clock->wait_until(lock, condition, start + 20ms, [&] { return flag; }));
  EXPECT_GE(clock->steady_now(), start + 20ms);

  // This thread holds the mutex until wait_until() releases it, so the setter cannot raise the
  // flag before the wait has begun. The 60 seconds are only an upper bound.
  std::thread setter([&] {
    std::lock_guard<std::mutex> guard(mutex);
    flag = true;
    condition.notify_all();
  });
  EXPECT_TRUE(clock->wait_until(lock, condition, clock->steady_now() + 60s, [&] { return flag; }));
  lock.unlock();
  setter.join();
}

TEST(ManualClockTest, AdvanceMovesBothReadingsTogether) {
  ManualClock clock(zubsdk_lib::Date(1000));
  const auto steady = clock.steady_now();
  EXPECT_EQ(clock.now().get_time_ms(), 1000);
  clock.advance(1500ms);
  EXPECT_EQ(clock.now().get_time_ms(), 2500);
  EXPECT_EQ(clock.steady_now() - steady, 1500ms);
  EXPECT_EQ(clock.elapsed(), 1500ms);
  clock.advance(-5ms);
  EXPECT_EQ(clock.elapsed(), 1500ms);
  // No reading starts at the steady epoch, so a default time point lies in the past.
  EXPECT_GT(clock.steady_now(), Clock::SteadyTimePoint());
}

// The thread captures this, so the object must stay in place and be joined before it is destroyed.
// The mutex guards flag; done is atomic because a test reads it while the thread may still run.
// The result starts as true, so a false can only come from the wait.
struct ParkedWaiter {
  std::mutex mutex;
  std::condition_variable condition;
  bool flag = false;
  std::atomic<bool> done{false};
  bool result = true;
  std::thread thread;

  void start(ManualClock& clock, Clock::SteadyTimePoint deadline) {
    thread = std::thread([this, &clock, deadline] {
      std::unique_lock<std::mutex> lock(mutex);
      result = clock.wait_until(lock, condition, deadline, [this] { return flag; });
      done = true;
    });
  }
};

TEST(ManualClockTest, AWaitEndsExactlyWhenTheTimeReachesItsDeadline) {
  ManualClock clock;
  ParkedWaiter waiter;
  const auto deadline = clock.steady_now() + 100ms;
  waiter.start(clock, deadline);
  ASSERT_TRUE(clock.wait_for_waiters(1));
  EXPECT_EQ(clock.get_waiter_deadlines(), std::vector<Clock::SteadyTimePoint>{deadline});

  clock.advance(99ms);
  // advance() woke the waiter under its mutex; it is parked again.
  ASSERT_TRUE(clock.wait_for_waiters(1));
  EXPECT_FALSE(waiter.done.load());

  // 99 ms left the waiter parked; the 100th makes the time equal to the deadline, and equal is
  // enough to end the wait.
  clock.advance(1ms);
  waiter.thread.join();
  EXPECT_TRUE(waiter.done.load());
  EXPECT_FALSE(waiter.result);
  EXPECT_EQ(clock.get_waiter_count(), 0u);
}

TEST(ManualClockTest, ANotificationEndsAWaitWithoutMovingTime) {
  ManualClock clock;
  ParkedWaiter waiter;
  waiter.start(clock, clock.steady_now() + 1h);
  ASSERT_TRUE(clock.wait_for_waiters(1));
  {
    // Changing the flag under the waiter's mutex keeps the notification from falling between its
    // check of the flag and its sleep.
    std::lock_guard<std::mutex> lock(waiter.mutex);
    waiter.flag = true;
  }
  waiter.condition.notify_all();
  waiter.thread.join();
  EXPECT_TRUE(waiter.result);
  EXPECT_EQ(clock.elapsed(), 0ms);
}

TEST(ManualClockTest, ManyWaitersAndAdvancesRaceWithoutLosingAWakeUp) {
  ManualClock clock;
  constexpr int WAITERS = 8;
  std::vector<std::unique_ptr<ParkedWaiter>> waiters;
  for (int i = 0; i < WAITERS; ++i) {
    waiters.push_back(std::make_unique<ParkedWaiter>());
    // No time has passed yet, so the deadlines are 10, 20, up to 80 ms, and the last of the
    // advancer's 80 steps just reaches the last one. Threads may begin to wait before, during or
    // after the steps; a lost wake-up would leave a join hanging.
    waiters.back()->start(clock, clock.steady_now() + std::chrono::milliseconds(10 * (i + 1)));
  }
  std::thread advancer([&] {
    for (int i = 0; i < 10 * WAITERS; ++i) {
      clock.advance(1ms);
    }
  });
  advancer.join();
  for (auto& waiter : waiters) {
    waiter->thread.join();
    EXPECT_FALSE(waiter->result);
  }
  EXPECT_EQ(clock.get_waiter_count(), 0u);
}

}  // namespace
