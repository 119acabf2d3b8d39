#include "support/chrono/Timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include "test_support/Watchdog.h"

namespace zubsdk_lib {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Counts calls and lets a test wait for the n-th.
class CallCounter {
 public:
  void operator()() {
    std::lock_guard<std::mutex> lock(_mutex);
    ++_calls;
    _changed.notify_all();
  }
  bool wait_for_calls(int n, milliseconds bound = milliseconds(10000)) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, bound, [&] { return _calls >= n; });
  }
  int calls() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _calls;
  }

 private:
  std::mutex _mutex;  // guards _calls
  std::condition_variable _changed;
  int _calls = 0;
};

TEST(TimerTest, AOneShotTimerCallsOnceAfterTheInterval) {
  CallCounter counter;
  Timer timer(50, [&counter] { counter(); });
  EXPECT_EQ(50u, timer.get_interval_ms());
  EXPECT_FALSE(timer.is_recurring());
  const auto started = Clock::now();
  timer.start();
  ASSERT_TRUE(counter.wait_for_calls(1));
  EXPECT_GE(Clock::now() - started, milliseconds(45));
  timer.stop();  // joins: no second call can come any more
  EXPECT_EQ(1, counter.calls());

  // A finished one-shot timer starts afresh.
  timer.start();
  ASSERT_TRUE(counter.wait_for_calls(2));
}

TEST(TimerTest, ARecurringTimerCallsAfterEveryInterval) {
  CallCounter counter;
  Timer timer(20, [&counter] { counter(); }, true, false);
  const auto started = Clock::now();
  timer.start();
  ASSERT_TRUE(counter.wait_for_calls(3));
  EXPECT_GE(Clock::now() - started, milliseconds(55));
  timer.stop();
  const int after_stop = counter.calls();
  timer.stop();  // a second stop changes nothing
  EXPECT_EQ(after_stop, counter.calls());
}

// The interval is an hour: a stop that returns before the watchdog ends the
// process did not sit out the wait.
TEST(TimerTest, StopWakesALongWaitAtOnceWithoutCalling) {
  zub_test::Watchdog watchdog("stop of a timer waiting an hour", std::chrono::seconds(120));
  CallCounter counter;
  Timer timer(3600 * 1000, [&counter] { counter(); });
  timer.start();
  timer.stop();
  EXPECT_EQ(0, counter.calls());
}

TEST(TimerTest, FireAtStartCallsRightAway) {
  CallCounter counter;
  Timer timer(60000, [&counter] { counter(); }, true, true);
  timer.start();
  timer.start();  // a running timer ignores start
  ASSERT_TRUE(counter.wait_for_calls(1, milliseconds(10000)));
  timer.stop();
  EXPECT_EQ(1, counter.calls());
}

TEST(TimerTest, StopBeforeStartDoesNotPreventALaterStart) {
  CallCounter counter;
  Timer timer(10, [&counter] { counter(); });
  timer.stop();
  timer.start();
  EXPECT_TRUE(counter.wait_for_calls(1));
}

TEST(TimerTest, TheFunctionMayStopItsOwnTimer) {
  CallCounter counter;
  std::unique_ptr<Timer> timer;
  Timer* self = nullptr;  // read by the timer thread; the unique_ptr is not
  std::promise<void> created;
  std::shared_future<void> ready = created.get_future().share();
  timer = std::make_unique<Timer>(5, [&] {
    ready.wait();
    counter();
    self->stop();  // marks only: the thread ends when this call returns
  }, true, false);
  self = timer.get();
  created.set_value();
  timer->start();
  ASSERT_TRUE(counter.wait_for_calls(1));
  timer.reset();  // joins the finished thread
  EXPECT_EQ(1, counter.calls());
}

// Bindings and callbacks drop the last owner of an object from inside its
// own callback. The timer thread must then touch nothing of the destroyed
// Timer: under AddressSanitizer any read of it after the function returns is
// reported. The function (and what it captured) goes only when the thread is
// done with it, which the guard's destruction tells.
TEST(TimerTest, TheFunctionMayDestroyItsOwnTimer) {
  struct Released {
    std::mutex mutex;  // guards done
    std::condition_variable changed;
    bool done = false;
  };
  // Destroyed together with the function that holds it.
  struct Guard {
    explicit Guard(Released* released) : released(released) {}
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    Released* const released;
    ~Guard() {
      std::lock_guard<std::mutex> lock(released->mutex);
      released->done = true;
      released->changed.notify_all();
    }
  };
  const struct {
    bool recurring;
    bool fire_at_start;
  } cases[] = {{false, false}, {true, false}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.recurring ? "recurring" : "one-shot") + (c.fire_at_start ? ", at start" : ""));
    for (int round = 0; round < 20; ++round) {
      Released released;
      CallCounter counter;
      std::promise<void> created;
      std::shared_future<void> ready = created.get_future().share();
      auto guard = std::make_shared<Guard>(&released);
      Timer* self = nullptr;  // read by the timer thread once ready
      self = new Timer(1, [&self, ready, guard, &counter] {
        ready.wait();
        counter();
        delete self;  // the last statement: the function itself may go with its timer
      }, c.recurring, c.fire_at_start);
      Timer* const started = self;
      guard.reset();
      started->start();
      created.set_value();  // only now: start() must have returned before the timer can go
      ASSERT_TRUE(counter.wait_for_calls(1));
      {
        std::unique_lock<std::mutex> lock(released.mutex);
        ASSERT_TRUE(released.changed.wait_for(lock, milliseconds(10000), [&] { return released.done; }));
      }
      EXPECT_EQ(1, counter.calls());
    }
  }
}

}  // namespace
}  // namespace zubsdk_lib
