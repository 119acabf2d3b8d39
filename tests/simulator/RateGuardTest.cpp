/*
 * Checks how requests are turned into numbers of unicast and group messages, and how a sliding
 * window records too many of them. Counting needs no guard object; add then enters a count at a
 * given time, while fits asks about one without entering it. Times are offsets from one clock
 * reading, so nothing sleeps.
 */
#include "simulator/core/RateGuard.h"

#include <gtest/gtest.h>

namespace {

using zubsim::MessageCount;
using zubsim::RateGuard;
using Clock = RateGuard::Clock;
using std::chrono::milliseconds;

TEST(RateGuardTest, CountsMessagesTheWayTheClientDoes) {
  struct Case {
    const char* method;
    const char* path;
    const char* body;
    int unicast;
    int group;
  };
  // The second row's six attributes make five messages, though hue alone makes one. A null value,
  // a transition time or an alert adds none.
  const Case cases[] = {
      {"PUT", "/api/u/lights/1/state", R"({"on":true})", 1, 0},
      {"PUT", "/api/u/lights/1/state", R"({"on":true,"bri":9,"xy":[0.1,0.2],"ct":200,"hue":1,"sat":2})", 5, 0},
      {"PUT", "/api/u/lights/1/state", R"({"hue":1})", 1, 0},
      {"PUT", "/api/u/lights/1/state", R"({"bri":null,"transitiontime":4,"alert":"select"})", 0, 0},
      {"PUT", "/api/u/groups/2/action", R"({"on":false,"bri":1})", 0, 2},
      {"PUT", "/api/u/groups/2/action", R"({"scene":"abc"})", 0, 1},
      {"GET", "/api/u/lights/1/state", "", 0, 0},
      {"PUT", "/api/u/lights/1", R"({"name":"x"})", 0, 0},
      {"PUT", "/api/u/lights/1/state", "not json", 0, 0},
  };
  for (const Case& c : cases) {
    const MessageCount count = RateGuard::count(c.method, c.path, c.body);
    EXPECT_EQ(count.unicast, c.unicast) << c.method << " " << c.path << " " << c.body;
    EXPECT_EQ(count.group, c.group) << c.method << " " << c.path << " " << c.body;
  }
}

TEST(RateGuardTest, RecordsOnlyWindowsAboveTheLimits) {
  RateGuard guard;
  guard.set_tolerance(milliseconds(0));
  const Clock::time_point start = Clock::now();
  // 25 unicast messages spread over 960 ms fit; the 26th within the same
  // second does not; once the oldest two are a second old, one fits again.
  for (int i = 0; i < 25; ++i) guard.add({1, 0}, start + milliseconds(i * 40));
  EXPECT_TRUE(guard.violations().empty());
  EXPECT_FALSE(guard.fits({1, 0}, start + milliseconds(999)));
  // The window holds 26 here, not 27, because the fits call before it entered nothing.
  guard.add({1, 0}, start + milliseconds(999));
  ASSERT_EQ(guard.violations().size(), 1u);
  EXPECT_EQ(guard.violations()[0].kind, "unicast");
  EXPECT_EQ(guard.violations()[0].in_window, 26);
  // The messages at 0 and 40 ms have left, the latter exactly 1000 ms old; 24 remain, so one more
  // makes 25.
  EXPECT_TRUE(guard.fits({1, 0}, start + milliseconds(1040)));

  // Nine group messages per three seconds.
  RateGuard groups;
  groups.set_tolerance(milliseconds(0));
  groups.add({0, 5}, start);
  groups.add({0, 4}, start + milliseconds(1000));
  EXPECT_TRUE(groups.violations().empty());
  groups.add({0, 1}, start + milliseconds(2999));
  ASSERT_EQ(groups.violations().size(), 1u);
  EXPECT_EQ(groups.violations()[0].kind, "group");
  // By now even the message at 2999 ms is 3001 ms old, so these five stand alone and add no
  // violation, while the peak stays at 5 + 4 + 1 = 10.
  groups.add({0, 5}, start + milliseconds(6000));
  EXPECT_EQ(groups.violations().size(), 1u);
  EXPECT_EQ(groups.group_peak(), 10);
}

TEST(RateGuardTest, ToleranceForgivesArrivalJitter) {
  RateGuard guard;  // default tolerance
  const Clock::time_point start = Clock::now();
  // A client that sent 25 per second, the first arriving late and the 26th
  // early: 985 ms apart on arrival.
  guard.add({1, 0}, start);
  for (int i = 1; i < 25; ++i) guard.add({1, 0}, start + milliseconds(i * 40));
  // With zero tolerance this would be a violation, like the 26th at 999 ms above; the default has
  // to cover the 15 ms missing from a full second.
  guard.add({1, 0}, start + milliseconds(985));
  EXPECT_TRUE(guard.violations().empty());
}

}  // namespace
