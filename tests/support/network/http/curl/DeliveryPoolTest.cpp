// The threads that deliver the curl client's completions: a job never waits
// behind another, idle threads are reused and their number is bounded, and
// the pool's end waits for its jobs.
#include "support/network/http/curl/DeliveryPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zubsdk_lib {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds BOUND(20000);

// Jobs report here; the test waits for counts and opens the gate that holds
// them.
class Jobs {
 public:
  // A job that reports it has started, waits for the gate, then reports it
  // has returned.
  std::function<void()> held() {
    return [this] {
      std::unique_lock<std::mutex> lock(_mutex);
      ++_started;
      _changed.notify_all();
      _changed.wait(lock, [this] { return _open; });
      ++_returned;
      _events.push_back("job returned");
      _changed.notify_all();
    };
  }

  void open() {
    std::lock_guard<std::mutex> lock(_mutex);
    _open = true;
    _changed.notify_all();
  }

  bool wait_started(int count) { return wait([&] { return _started >= count; }); }
  bool wait_returned(int count) { return wait([&] { return _returned >= count; }); }

  void record(const std::string& event) {
    std::lock_guard<std::mutex> lock(_mutex);
    _events.push_back(event);
    _changed.notify_all();
  }
  bool wait_for_event(const std::string& event, milliseconds timeout) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout,
                             [&] { return std::find(_events.begin(), _events.end(), event) != _events.end(); });
  }
  std::vector<std::string> events() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _events;
  }

 private:
  template <typename Predicate>
  bool wait(Predicate predicate) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, BOUND, predicate);
  }

  std::mutex _mutex;  // guards every member below
  std::condition_variable _changed;
  int _started = 0;
  int _returned = 0;
  bool _open = false;
  std::vector<std::string> _events;
};

// A burst of slow jobs: every one runs at once (none waits behind another),
// and once they are done the pool shrinks back to its idle bound.
TEST(DeliveryPoolTest, BurstOfSlowJobsRunsAllAtOnceThenShrinks) {
  constexpr int BURST = 200;
  Jobs jobs;
  DeliveryPool pool;
  for (int i = 0; i < BURST; ++i) {
    pool.run(jobs.held());
  }
  ASSERT_TRUE(jobs.wait_started(BURST)) << "a job waited behind another";
  EXPECT_EQ(pool.get_thread_count(), static_cast<size_t>(BURST));
  jobs.open();
  ASSERT_TRUE(jobs.wait_returned(BURST));
  EXPECT_TRUE(pool.wait_for_thread_count_at_most(DeliveryPool::MAX_IDLE_THREADS, BOUND))
      << pool.get_thread_count() << " threads left";
}

// A batch handed over at once, right after a job finished (its thread still
// looking for work), still gets a thread per job: every one runs at once.
TEST(DeliveryPoolTest, BatchRightAfterAJobRunsEveryJobAtOnce) {
  constexpr int BATCH = 20;
  Jobs quick;
  quick.open();
  Jobs held;
  DeliveryPool pool;
  for (int round = 1; round <= 3; ++round) {
    pool.run(quick.held());
    ASSERT_TRUE(quick.wait_returned(round));
  }
  std::vector<std::function<void()>> batch;
  for (int i = 0; i < BATCH; ++i) {
    batch.push_back(held.held());
  }
  pool.run_all(batch);
  EXPECT_TRUE(batch.empty());
  ASSERT_TRUE(held.wait_started(BATCH)) << "a job waited behind another";
  held.open();
  ASSERT_TRUE(held.wait_returned(BATCH));
}

// A batch for threads that went idle: the hand-off wakes one of them and
// each woken thread wakes the next, and every job still runs at once.
TEST(DeliveryPoolTest, BatchForIdleThreadsWakesThemAll) {
  constexpr int IDLE = 12;  // within the idle bound, so none of them ends
  Jobs first;
  DeliveryPool pool;
  for (int i = 0; i < IDLE; ++i) {
    pool.run(first.held());
  }
  ASSERT_TRUE(first.wait_started(IDLE));
  first.open();
  ASSERT_TRUE(first.wait_returned(IDLE));
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Jobs held;
    std::vector<std::function<void()>> batch;
    for (int i = 0; i < IDLE; ++i) {
      batch.push_back(held.held());
    }
    pool.run_all(batch);
    ASSERT_TRUE(held.wait_started(IDLE)) << "a job waited behind another";
    held.open();
    ASSERT_TRUE(held.wait_returned(IDLE));
  }
}

TEST(DeliveryPoolTest, IdleThreadsAreReused) {
  constexpr int JOBS = 100;
  Jobs jobs;
  jobs.open();
  DeliveryPool pool;
  // Jobs that ran on a thread which had run one before. A job may come
  // before the thread of the previous one is idle again, and a thread then
  // starts for it: on a loaded machine that happens now and then, so the
  // threads started are not a fixed number, but most jobs still find an
  // idle thread. A pool that started a thread per job would reuse none.
  std::atomic<int> on_a_used_thread{0};
  for (int i = 1; i <= JOBS; ++i) {
    pool.run([&on_a_used_thread, job = jobs.held()] {
      thread_local int jobs_on_this_thread = 0;
      if (jobs_on_this_thread++ > 0) {
        ++on_a_used_thread;
      }
      job();
    });
    ASSERT_TRUE(jobs.wait_returned(i));
  }
  EXPECT_GE(on_a_used_thread.load(), JOBS / 2);
}

// The pool's end runs what is queued and waits for what runs: no job
// outlives it.
TEST(DeliveryPoolTest, DestructionWaitsForTheJobsUnderWay) {
  Jobs jobs;
  auto pool = std::make_unique<DeliveryPool>();
  for (int i = 0; i < 8; ++i) {
    pool->run(jobs.held());
  }
  ASSERT_TRUE(jobs.wait_started(8));
  std::thread destroyer([&] {
    pool.reset();
    jobs.record("pool destroyed");
  });
  // A destruction that did not wait would be done well within this time.
  EXPECT_FALSE(jobs.wait_for_event("pool destroyed", milliseconds(300)));
  jobs.open();
  destroyer.join();
  const std::vector<std::string> events = jobs.events();
  ASSERT_EQ(events.size(), 9u);
  EXPECT_EQ(events.back(), "pool destroyed");
}

// A job may drop the last owner of the pool: the thread running it cannot be
// joined, so it ends on its own, and the queued jobs still run.
TEST(DeliveryPoolTest, AJobMayDestroyThePool) {
  Jobs jobs;
  jobs.open();
  auto* pool = new DeliveryPool();
  std::mutex mutex;  // guards destroyed
  std::condition_variable changed;
  bool destroyed = false;
  pool->run([&] {
    delete pool;
    std::lock_guard<std::mutex> lock(mutex);
    destroyed = true;
    changed.notify_all();
  });
  std::unique_lock<std::mutex> lock(mutex);
  EXPECT_TRUE(changed.wait_for(lock, BOUND, [&] { return destroyed; }));
}

}  // namespace
}  // namespace zubsdk_lib
