/*
 * Checks that a value wrapped in a monitor is reached only through a function passed to it, whose
 * result comes back from the call operator, and that such calls exclude each other across threads.
 */
#include "support/threading/Monitor.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace zubsdk_lib {
namespace {

TEST(MonitorTest, TheCallOperatorReturnsTheAnswerOfTheGuardedValue) {
  Monitor<std::set<int>> observers;
  EXPECT_TRUE(observers([](std::set<int>& set) { return set.insert(1).second; }));
  EXPECT_FALSE(observers([](std::set<int>& set) { return set.insert(1).second; }));
  EXPECT_EQ(1u, observers([](std::set<int>& set) { return set.erase(1); }));
}

TEST(MonitorTest, ExecSerialisesWritersAndMayReenterARecursiveMonitor) {
  Monitor<long> counter;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&counter] {
      for (int i = 0; i < 1000; ++i) {
        counter.exec([&counter](long& value) {
          // A plain long, so unserialised increments could get lost and the total fall short of 4
          // * 1000 = 4000.
          ++value;
          counter.exec([](long& same) { (void)same; });  // recursive mutex: no deadlock
        });
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(4000, counter([](long& value) { return value; }));
}

}  // namespace
}  // namespace zubsdk_lib
