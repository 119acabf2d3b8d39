// When a thread that ran out of work looks for more before it sleeps: on
// until a look finds nothing, then not for a pause, then again.
#include "support/network/http/curl/LookBeforeSleep.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace zubsdk_lib {
namespace {

using std::chrono::microseconds;

constexpr microseconds TIME(50);

TEST(LookBeforeSleepTest, LooksWhileLooksFindWorkAndPausesAfterAMiss) {
  if (std::thread::hardware_concurrency() <= 1) {
    GTEST_SKIP() << "one processor: no thread looks";
  }
  LookBeforeSleep look(TIME);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(look.next(), TIME);
    look.record(true);
  }
  ASSERT_EQ(look.next(), TIME);
  look.record(false);
  for (int i = 0; i < LookBeforeSleep::MISS_PAUSE; ++i) {
    EXPECT_EQ(look.next(), microseconds(0)) << "decision " << i << " after the miss";
  }
  // The pause is over: it looks again, and a find keeps it looking.
  ASSERT_EQ(look.next(), TIME);
  look.record(true);
  EXPECT_EQ(look.next(), TIME);
}

}  // namespace
}  // namespace zubsdk_lib
