/*
 * Checks how a thread pool hands out results, closes, and borrows workers from a parent pool. A
 * borrowing pool occupies a parent's worker with its own loop, so several tests use a parent with
 * one worker: it can answer a later task only if that loop has left. Gates and promises fix the
 * order of events, so no test relies on sleeping.
 */
#include "support/threading/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

#include "test_support/WaitUntil.h"

namespace zubsdk_lib {
namespace {

using std::chrono::seconds;

// Keeps a worker busy until released, so tests control what stays queued.
class Gate {
 public:
  // The task keeps a pointer to this gate, so the gate must outlive it. Use it for one task only:
  // a second set_value on the same promise throws.
  std::function<void()> blocker() {
    return [this] {
      _entered.set_value();
      _released.wait();
    };
  }
  void wait_entered() { _entered_future.wait(); }
  void release() { _release.set_value(); }

 private:
  std::promise<void> _entered;
  // Members are initialised in the order of declaration, so each promise must stand before the
  // future taken from it.
  std::future<void> _entered_future = _entered.get_future();
  std::promise<void> _release;
  std::shared_future<void> _released = _release.get_future().share();
};

TEST(ThreadPoolTest, AddTaskDeliversTheResultThroughTheFuture) {
  ThreadPool pool(2, false);
  std::future<int> seven = pool.add_task([] { return 7; });
  ASSERT_TRUE(seven.valid());
  EXPECT_EQ(7, seven.get());

  std::future<int> sum = pool.add_task([](int a, int b) { return a + b; }, 40, 2);
  EXPECT_EQ(42, sum.get());

  auto owned = std::make_unique<int>(9);
  // A unique_ptr cannot be copied, so this compiles only if the pool moves the argument all the
  // way into the task.
  std::future<int> moved = pool.add_task([](std::unique_ptr<int> value) { return *value; }, std::move(owned));
  EXPECT_EQ(9, moved.get());
}

TEST(ThreadPoolTest, AnExceptionOfATaskReachesItsFutureAndTheWorkerGoesOn) {
  ThreadPool pool(1, false);
  std::future<void> failing = pool.add_task([] { throw std::runtime_error("boom"); });
  EXPECT_THROW(failing.get(), std::runtime_error);
  // The pool has one worker, so this answer must come from the thread that ran the failing task.
  EXPECT_EQ(3, pool.add_task([] { return 3; }).get());
}

TEST(ThreadPoolTest, AfterCloseAddTaskReturnsAnInvalidFuture) {
  ThreadPool pool(2, false);
  pool.close();
  EXPECT_FALSE(pool.add_task([] { return 1; }).valid());
  EXPECT_FALSE(pool.should_execute_tasks());
}

TEST(ThreadPoolTest, CloseRunsItsFunctionOnceOnly) {
  ThreadPool pool(1, false);
  int calls = 0;
  pool.close([&calls] { ++calls; });
  pool.close([&calls] { ++calls; });
  EXPECT_EQ(1, calls);
}

// One worker is held by a gate while tasks queue behind it; close's function
// opens the gate, so the worker goes on only once the pool is closed.
struct QueuedBehindGate {
  // Meant for a pool with one worker. Waiting until the blocker has entered ensures that the
  // worker is held before the 20 tasks are queued, so none can start before the release. The tasks
  // point into this object: close the pool before it is destroyed.
  explicit QueuedBehindGate(ThreadPool& pool) {
    pool.add_task(gate.blocker());
    gate.wait_entered();
    for (int i = 0; i < 20; ++i) {
      futures.push_back(pool.add_task([this] { ++ran; }));
    }
  }
  Gate gate;
  std::atomic<int> ran{0};
  std::vector<std::future<void>> futures;
};

TEST(ThreadPoolTest, FinishQueueOnCloseRunsEveryQueuedTaskBeforeCloseReturns) {
  ThreadPool pool(1, true);
  QueuedBehindGate queued(pool);
  EXPECT_TRUE(pool.should_execute_tasks());
  // The worker is still held when close begins, so the 20 counted runs happen during close and not
  // before it.
  pool.close([&queued] { queued.gate.release(); });
  EXPECT_EQ(20, queued.ran.load());
  EXPECT_FALSE(pool.should_execute_tasks());
}

TEST(ThreadPoolTest, WithoutFinishQueueOnCloseQueuedTasksNeverRunAndReportABrokenPromise) {
  ThreadPool pool(1, false);
  QueuedBehindGate queued(pool);
  pool.close([&queued] { queued.gate.release(); });
  EXPECT_EQ(0, queued.ran.load());
  for (auto& future : queued.futures) {
    // A future that never became ready would block get forever; the bounded wait turns that into a
    // failure.
    ASSERT_EQ(std::future_status::ready, future.wait_for(seconds(10)));
    try {
      // Destroying a task that never ran abandons its promise, which get reports as
      // broken_promise.
      future.get();
      ADD_FAILURE() << "a dropped task reported success";
    } catch (const std::future_error& error) {
      EXPECT_EQ(std::future_errc::broken_promise, error.code());
    }
  }
}

TEST(ThreadPoolTest, ABorrowingPoolCountsItsLoopOnceItRunsOnTheParent) {
  ThreadPool parent(4, false);
  ThreadPool child(parent, 1, false);
  EXPECT_EQ(0u, child.number_of_owned_threads());
  EXPECT_EQ(11, child.add_task([] { return 11; }).get());  // a task ran: the loop is up
  EXPECT_EQ(1u, child.number_of_workers());
  EXPECT_EQ(4u, parent.number_of_workers());
}

TEST(ThreadPoolTest, BorrowsAtMostAsManyWorkersAsTheParentOwnsAndStartsTheRest) {
  ThreadPool parent(2, false);
  ThreadPool child(parent, 3, false);
  // Three workers are wanted and the parent owns two, so two are borrowed and one is started here.
  EXPECT_EQ(1u, child.number_of_owned_threads());
  // Three tasks that only finish together need three distinct workers.
  std::promise<void> all_in;
  std::shared_future<void> all_in_future = all_in.get_future().share();
  std::atomic<int> entered{0};
  std::vector<std::future<void>> futures;
  for (int i = 0; i < 3; ++i) {
    futures.push_back(child.add_task([&] {
      // The atomic increment gives each task a different number, so exactly one sees 3 and sets
      // the promise. With only two workers both would wait for a third, and the timed wait below
      // would fail.
      if (++entered == 3) {
        all_in.set_value();
      }
      all_in_future.wait();
    }));
  }
  for (auto& future : futures) {
    ASSERT_EQ(std::future_status::ready, future.wait_for(seconds(10)));
  }
  EXPECT_EQ(3u, child.number_of_workers());
}

TEST(ThreadPoolTest, ClosingABorrowingPoolFreesTheParentWorker) {
  ThreadPool parent(1, false);
  {
    ThreadPool child(parent, 1, false);
    EXPECT_EQ(1, child.add_task([] { return 1; }).get());
  }
  EXPECT_EQ(2, parent.add_task([] { return 2; }).get());
}

TEST(ThreadPoolTest, ALoopThatStartsAfterItsPoolWasDestroyedLeavesAtOnce) {
  ThreadPool parent(1, false);
  Gate gate;
  parent.add_task(gate.blocker());
  gate.wait_entered();
  {
    // Its loop waits in the parent's queue behind the gate; the pool goes
    // away before the loop ever starts.
    ThreadPool child(parent, 1, false);
    // The loop is still queued behind the gate, so no worker counts yet.
    EXPECT_EQ(0u, child.number_of_workers());
  }
  gate.release();
  // The leftover loop stands ahead of this task on the only worker, so an answer proves that it
  // returned without touching the destroyed pool.
  EXPECT_EQ(5, parent.add_task([] { return 5; }).get());
}

// The last owner of a pool is dropped inside one of its own tasks: close runs
// on the pool's own worker and must neither join nor wait for that worker.
void expect_pool_destroyed_from_own_worker(std::shared_ptr<ThreadPool> pool) {
  std::promise<void> destroyed;
  std::promise<void> go;
  std::shared_future<void> go_future = go.get_future().share();
  // The extra level of shared_ptr lets the task drop the pool itself through its own copy of the
  // holder.
  auto holder = std::make_shared<std::shared_ptr<ThreadPool>>(pool);
  pool->add_task([holder, go_future, &destroyed] {
    go_future.wait();
    holder->reset();
    // Set after the reset, so the future becomes ready only once the pool's destructor has
    // returned on the worker.
    destroyed.set_value();
  });
  pool.reset();
  holder.reset();  // the queued task now holds the only owner
  // Must follow both resets: if the task went on earlier, its reset might not drop the last owner,
  // and the pool would be destroyed on the test's thread instead.
  go.set_value();
  EXPECT_EQ(std::future_status::ready, destroyed.get_future().wait_for(seconds(10)));
}

TEST(ThreadPoolTest, DestroyedFromItsOwnOwnedWorkerDoesNotDeadlock) {
  expect_pool_destroyed_from_own_worker(std::make_shared<ThreadPool>(2, false));
}

TEST(ThreadPoolTest, DestroyedFromItsOwnBorrowedWorkerDoesNotDeadlock) {
  ThreadPool parent(1, false);
  expect_pool_destroyed_from_own_worker(std::make_shared<ThreadPool>(parent, 1, false));
  // The borrowed loop left the parent's worker.
  EXPECT_EQ(3, parent.add_task([] { return 3; }).get());
}

TEST(ThreadPoolTest, ManyProducersGetEveryTaskRun) {
  ThreadPool pool(4, false);
  std::atomic<int> ran{0};
  std::vector<std::thread> producers;
  // One list per producer, created up front, so the producers never touch the same vector.
  std::vector<std::vector<std::future<void>>> futures(4);
  for (int p = 0; p < 4; ++p) {
    producers.emplace_back([&, p] {
      for (int i = 0; i < 250; ++i) {
        futures[p].push_back(pool.add_task([&ran] { ++ran; }));
      }
    });
  }
  for (auto& producer : producers) {
    producer.join();
  }
  for (auto& list : futures) {
    for (auto& future : list) {
      // Waits for each task and rethrows what it threw, so the count of 4 * 250 = 1000 is final
      // when it is read.
      future.get();
    }
  }
  EXPECT_EQ(1000, ran.load());
}

TEST(ThreadPoolTest, TheGlobalPoolHasFourWorkers) {
  EXPECT_EQ(4u, ThreadPool::global().number_of_owned_threads());
  EXPECT_EQ(&ThreadPool::global(), &ThreadPool::global());
  EXPECT_EQ(8, ThreadPool::global().add_task([] { return 8; }).get());
}

}  // namespace
}  // namespace zubsdk_lib
