#include "support/threading/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

#include "test_support/Gate.h"
#include "test_support/ThreadProbe.h"

namespace zubsdk_lib {
namespace {

using std::chrono::seconds;

// Records where execute ran; finishes at once when asked to.
class FakeTask : public Task {
 public:
  explicit FakeTask(bool finish_in_execute = false, std::promise<void>* destroyed = nullptr)
      : _finish_in_execute(finish_in_execute), _destroyed(destroyed) {}
  ~FakeTask() override {
    cancel();  // while the object is still whole
    if (_destroyed != nullptr) {
      _destroyed->set_value();
    }
  }

  std::atomic<int> executions{0};
  std::atomic<int> stops{0};
  std::thread::id execute_thread;  // written before done(), read after the callback

 protected:
  void execute() override {
    execute_thread = std::this_thread::get_id();
    ++executions;
    if (_finish_in_execute) {
      done();
    }
  }
  void stop() override { ++stops; }

 private:
  const bool _finish_in_execute;
  std::promise<void>* const _destroyed;
};

TEST(TaskTest, ADirectTaskExecutesOnTheCallingThreadAndRunsOnce) {
  FakeTask task;
  std::thread::id callback_thread;
  int callbacks = 0;
  EXPECT_TRUE(task.run([&](Task*) {
    callback_thread = std::this_thread::get_id();
    ++callbacks;
  }));
  EXPECT_EQ(1, task.executions.load());
  EXPECT_EQ(std::this_thread::get_id(), task.execute_thread);
  EXPECT_FALSE(task.run([](Task*) {}));
  EXPECT_EQ(1, task.executions.load());

  // The callback comes from done, on the thread that calls it, once.
  std::thread finisher([&task] {
    task.done();
    task.done();
  });
  const std::thread::id finisher_id = finisher.get_id();
  finisher.join();
  EXPECT_EQ(1, callbacks);
  EXPECT_EQ(finisher_id, callback_thread);
  EXPECT_TRUE(task.is_done());
}

TEST(TaskTest, ASubTaskExecutesAndCallsBackOnTheExecutorWorker) {
  FakeTask parent;
  ASSERT_TRUE(parent.run(nullptr));
  std::shared_ptr<FakeTask> child = parent.create_task<FakeTask>(true);

  std::promise<std::thread::id> callback_thread;
  std::promise<int> executions_at_callback;
  ASSERT_TRUE(child->run([&](Task* finished) {
    executions_at_callback.set_value(static_cast<FakeTask*>(finished)->executions);
    callback_thread.set_value(std::this_thread::get_id());
  }));
  auto thread_future = callback_thread.get_future();
  ASSERT_EQ(std::future_status::ready, thread_future.wait_for(seconds(10)));
  const std::thread::id worker = thread_future.get();
  EXPECT_EQ(1, executions_at_callback.get_future().get());  // execute came first
  EXPECT_NE(std::this_thread::get_id(), worker);
  EXPECT_EQ(worker, child->execute_thread);
  EXPECT_FALSE(child->run(nullptr));
}

TEST(TaskTest, CancelStopsEverySubTaskAndCompletesTheParentOnce) {
  FakeTask parent;
  std::atomic<int> parent_callbacks{0};
  ASSERT_TRUE(parent.run([&](Task*) { ++parent_callbacks; }));

  // Two sub-tasks that execute but never finish on their own.
  std::promise<void> first_ran;
  std::promise<void> second_ran;
  std::shared_ptr<FakeTask> first = parent.create_task<FakeTask>();
  std::shared_ptr<FakeTask> second = parent.create_task<FakeTask>();
  EXPECT_EQ(2, first.use_count());  // the parent holds the other reference
  first->run(nullptr);
  second->run(nullptr);
  // Queued behind both executes on the single worker.
  auto behind = parent.create_task<FakeTask>(true);
  std::promise<void> both_executed;
  behind->run([&](Task*) { both_executed.set_value(); });
  ASSERT_EQ(std::future_status::ready, both_executed.get_future().wait_for(seconds(10)));

  parent.cancel();
  EXPECT_TRUE(parent.is_cancelled());
  EXPECT_EQ(1, first->stops.load());
  EXPECT_EQ(1, second->stops.load());
  EXPECT_EQ(1, first.use_count());  // the list was emptied
  EXPECT_EQ(1, parent_callbacks.load());
  parent.cancel();
  EXPECT_EQ(1, parent_callbacks.load());
  EXPECT_EQ(1, first->stops.load());
}

TEST(TaskTest, WorkQueuedAfterCancelNeverRuns) {
  FakeTask parent;
  ASSERT_TRUE(parent.run(nullptr));
  parent.cancel();
  std::shared_ptr<FakeTask> late = parent.create_task<FakeTask>(true);
  EXPECT_TRUE(late->run([](Task*) { ADD_FAILURE() << "callback of a closed executor"; }));
  EXPECT_EQ(0, late->executions.load());
}

TEST(TaskTest, DroppingTheLastOwnerOnTheExecutorWorkerDoesNotDeadlock) {
  std::promise<void> destroyed;
  auto parent = std::make_shared<FakeTask>(false, &destroyed);
  ASSERT_TRUE(parent->run(nullptr));
  std::shared_ptr<FakeTask> child = parent->create_task<FakeTask>(true);

  // The child's callback runs on the worker and holds the only owner of the
  // parent: dropping it there cancels the parent, closing the executor from
  // its own worker.
  auto owner = std::make_shared<std::shared_ptr<FakeTask>>(std::move(parent));
  std::promise<void> go;
  std::shared_future<void> go_future = go.get_future().share();
  child->run([owner, go_future](Task*) {
    go_future.wait();
    owner->reset();
  });
  owner.reset();
  child.reset();
  go.set_value();
  EXPECT_EQ(std::future_status::ready, destroyed.get_future().wait_for(seconds(10)));
  // The global pool's worker is free again.
  EXPECT_EQ(1, ThreadPool::global().add_task([] { return 1; }).get());
}

TEST(TaskTest, AnExecutorBorrowsOneGlobalWorkerForItsLifetime) {
  {
    TaskExecutor executor;
    EXPECT_EQ(0u, executor.number_of_owned_threads());
    EXPECT_EQ(2, executor.add_task([] { return 2; }).get());
    EXPECT_EQ(1u, executor.number_of_workers());
    int stops = 0;
    executor.stop([&stops] { ++stops; });
    executor.stop([&stops] { ++stops; });
    EXPECT_EQ(1, stops);
    EXPECT_FALSE(executor.add_task([] { return 3; }).valid());
  }
}


// A sub-task's step on the worker may run the code of another sub-task that
// holds no owner of its own in that step (a completion holds only the task
// that finished). A cancel must keep every sub-task alive until that step
// has ended: here the step writes into the sub-task after the cancel has
// begun, which would be a use after free if the cancel let the sub-tasks go
// first.
class StepOwnerTask : public Task {
 public:
  StepOwnerTask(zub_test::Gate* entered, zub_test::Gate* go_on) : _entered(entered), _go_on(go_on) {}
  ~StepOwnerTask() override { cancel(); }
  std::atomic<int> touched{0};

 protected:
  void execute() override {
    std::shared_ptr<FakeTask> inner = create_task<FakeTask>(true);
    // This completion holds inner, not this task.
    inner->run([this](Task*) {
      _entered->open();
      _go_on->wait(std::chrono::seconds(30));
      ++touched;  // this task's own memory
    });
  }

 private:
  zub_test::Gate* const _entered;
  zub_test::Gate* const _go_on;
};

class StepParentTask : public Task {
 public:
  ~StepParentTask() override { cancel(); }
  void start_child(zub_test::Gate* entered, zub_test::Gate* go_on) {
    create_task<StepOwnerTask>(entered, go_on)->run([](Task*) {});
  }

 protected:
  void execute() override {}
};

TEST(TaskTest, CancelKeepsSubTasksAliveUntilTheRunningStepHasEnded) {
  zub_test::Gate entered;
  zub_test::Gate go_on;
  StepParentTask parent;
  ASSERT_TRUE(parent.run([](Task*) {}));
  parent.start_child(&entered, &go_on);  // the returned owner is dropped: the parent holds the only one
  ASSERT_TRUE(entered.wait(std::chrono::seconds(30)));
  std::atomic<pid_t> canceller{0};
  std::thread cancelling([&] {
    canceller = zub_test::current_thread_id();
    parent.cancel();  // waits for the running step
  });
  ASSERT_TRUE(zub_test::wait_until([&] { return canceller.load() != 0; }));
  ASSERT_TRUE(zub_test::wait_until_blocked_in_futex(canceller.load()));
  go_on.open();
  cancelling.join();
  EXPECT_TRUE(parent.is_cancelled());
}

}  // namespace
}  // namespace zubsdk_lib
