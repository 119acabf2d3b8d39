#include "support/chrono/Timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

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

TEST(TimerTest, StopWakesALongWaitAtOnceWithoutCalling) {
  CallCounter counter;
  Timer timer(8000, [&counter] { counter(); });
  timer.start();
  const auto stopping = Clock::now();
  timer.stop();
  EXPECT_LT(Clock::now() - stopping, milliseconds(4000));  // far below one interval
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

}  // namespace
}  // namespace zubsdk_lib
