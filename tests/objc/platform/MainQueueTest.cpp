/*
 * Exercises the main queue through post_to_main, drain_main and drain_main_until. Items posted
 * from several threads, or from an item that is already running, are expected to wait until some
 * thread drains the queue and then to run on that thread. The tests observe this through plain
 * local variables that the posted items write.
 */
#include "wrappers/objc/platform/MainQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "objc/support/ObjcTest.h"

namespace {

using zubsdk_ios::drain_main;
using zubsdk_ios::drain_main_until;
using zubsdk_ios::post_to_main;

class MainQueueTest : public zub_test::ObjcTest {};

TEST_F(MainQueueTest, OneDrainRunsEachThreadsItemsInItsOrderAndNothingRunsBefore) {
  constexpr int kThreads = 4;
  constexpr int kItems = 1000;
  // Only the draining thread touches ran.
  std::vector<std::pair<int, int>> ran;
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([t, &ran] {
      for (int i = 0; i < kItems; ++i) {
        post_to_main([t, i, &ran] { ran.emplace_back(t, i); });
      }
    });
  }
  // All posters are joined before the drain, so the queue holds exactly 4 * 1000 = 4000 items and
  // the drain's return value can be compared for equality.
  for (std::thread& poster : posters) {
    poster.join();
  }
  EXPECT_TRUE(ran.empty()) << "work ran before a drain";

  EXPECT_EQ(drain_main(), static_cast<size_t>(kThreads * kItems));
  ASSERT_EQ(ran.size(), static_cast<size_t>(kThreads * kItems));
  // next[t] is the item number due from thread t. Threads may interleave: (0,0), (2,0), (0,1)
  // passes, but (0,1) ahead of (0,0) fails.
  std::vector<int> next(kThreads, 0);
  for (const auto& item : ran) {
    ASSERT_EQ(item.second, next[item.first]) << "thread " << item.first;
    ++next[item.first];
  }
  EXPECT_EQ(drain_main(), 0u);
}

TEST_F(MainQueueTest, DrainUntilAnswersFalseAtItsTimeOut) {
  EXPECT_FALSE(drain_main_until([] { return false; }, std::chrono::milliseconds(20)));
}

TEST_F(MainQueueTest, DrainUntilWaitsForWorkPostedByAnotherThread) {
  bool done = false;
  // done can be a plain bool because the poster thread only queues the write; the item itself runs
  // in the drain below.
  std::thread poster([&done] { post_to_main([&done] { done = true; }); });
  EXPECT_TRUE(drain_main_until([&done] { return done; }, std::chrono::seconds(30)));
  poster.join();
}

TEST_F(MainQueueTest, WorkPostedFromAnItemRunsLaterInTheSameDrain) {
  std::vector<std::string> events;
  bool inner_ran = false;
  post_to_main([&] {
    events.push_back("outer begins");
    post_to_main([&] {
      events.push_back("inner");
      inner_ran = true;
    });
    events.push_back("outer ends");
  });
  EXPECT_TRUE(drain_main_until([&inner_ran] { return inner_ran; }, std::chrono::seconds(30)));
  EXPECT_EQ(events, (std::vector<std::string>{"outer begins", "outer ends", "inner"}));
}

}  // namespace
