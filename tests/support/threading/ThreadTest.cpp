/*
 * Checks when a Thread joins and when it detaches. The cases cover destruction, move assignment,
 * an empty Thread and destruction by the very thread it holds. Promises and futures order the
 * steps between test and thread where timing matters, with no sleeping.
 */
#include "support/threading/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>

namespace zubsdk_lib {
namespace {

TEST(ThreadTest, DestructionJoinsTheRunningThread) {
  std::atomic<bool> finished{false};
  std::promise<void> gate;
  {
    Thread thread([&finished, released = gate.get_future()]() mutable {
      released.wait();
      finished = true;
    });
    EXPECT_TRUE(thread.joinable());
    gate.set_value();
  }
  EXPECT_TRUE(finished);
}

TEST(ThreadTest, JoinAndDetachActOnlyOnAnAttachedThread) {
  Thread empty;
  EXPECT_FALSE(empty.joinable());
  empty.join();
  empty.detach();

  std::promise<int> result;
  std::future<int> value = result.get_future();
  Thread detached([&result] { result.set_value(5); });
  detached.detach();
  EXPECT_FALSE(detached.joinable());
  EXPECT_EQ(5, value.get());
}

TEST(ThreadTest, MoveAssignmentJoinsTheThreadItReplaces) {
  std::atomic<int> runs{0};
  Thread thread([&runs] { ++runs; });
  thread = Thread([&runs] { ++runs; });
  // Reads 1 or 2, as the second thread may already have run; only the join below makes 2 certain.
  EXPECT_GE(runs.load(), 1);  // the first thread was joined by the assignment
  thread.join();
  EXPECT_EQ(2, runs.load());
}

TEST(ThreadTest, DestroyedFromItsOwnThreadDetachesInsteadOfDeadlocking) {
  auto owner = std::make_shared<std::unique_ptr<Thread>>();
  std::promise<void> started;
  std::promise<void> ended;
  std::future<void> start_gate = started.get_future();
  *owner = std::make_unique<Thread>([owner, &ended, gate = std::move(start_gate)]() mutable {
    // Holds the thread until the assignment to *owner is done; otherwise reset() could race with
    // it on the same pointer.
    gate.wait();
    owner->reset();  // the thread destroys its own Thread
    ended.set_value();
  });
  started.set_value();
  EXPECT_EQ(std::future_status::ready, ended.get_future().wait_for(std::chrono::seconds(10)));
}

}  // namespace
}  // namespace zubsdk_lib
