#include "src/queue/QueueRateLimiter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "test_support/LogCapture.h"
#include "test_support/ManualClock.h"
#include "test_support/queue/QueueItemSamples.h"

namespace {

using namespace zubsdk;
using namespace std::chrono_literals;
using TimePoint = QueueRateLimiter::TimePoint;
using Count = QueueRateLimiter::MessageCount;

constexpr auto LOCAL = BRIDGE_CONNECTION_TYPE_LOCAL;

struct Limiter {
  std::shared_ptr<zub_test::ManualClock> clock = zub_test::ManualClock::make();
  QueueRateLimiter limiter{clock};

  TimePoint now() const { return clock->steady_now(); }
  // As the executor does: asks, waits until the answer (moving the manual
  // clock), sends. Returns how long it waited.
  std::chrono::microseconds send(Count count) {
    const TimePoint start = now();
    const TimePoint earliest = limiter.get_earliest_send_time(count, LOCAL);
    EXPECT_GE(earliest, start);
    if (earliest > start) clock->advance(std::chrono::duration_cast<std::chrono::microseconds>(earliest - start));
    // Asked again at that time, nothing holds it back any more.
    EXPECT_EQ(limiter.get_earliest_send_time(count, LOCAL), now());
    limiter.record_sent(count);
    return std::chrono::duration_cast<std::chrono::microseconds>(earliest - start);
  }
};

TEST(QueueRateLimiterTest, TwentyFiveUnicastMessagesPassTheTwentySixthWaitsForTheFirstToAge) {
  Limiter l;
  const TimePoint first = l.now();
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(l.send({1, 0}), 0us) << i;
    l.clock->advance(10ms);
  }
  zub_test::LogCapture capture;
  EXPECT_EQ(l.limiter.get_earliest_send_time({1, 0}, LOCAL), first + 1000ms);
  EXPECT_EQ(capture.count_containing("QueueRateLimiter: limit_rate: sending too fast on queue with connection type "
                                     "BRIDGE_CONNECTION_TYPE_LOCAL, so wait a bit before executing the queue item"),
            1u);
  // Group messages have their own window.
  EXPECT_EQ(l.send({0, 3}), 0us);
}

TEST(QueueRateLimiterTest, FiveMessagesAgainstTwentyThreeWaitForTheThirdOldest) {
  Limiter l;
  std::vector<TimePoint> sent;
  for (int i = 0; i < 23; ++i) {
    sent.push_back(l.now());
    l.send({1, 0});
    l.clock->advance(20ms);
  }
  EXPECT_EQ(l.limiter.get_earliest_send_time({5, 0}, LOCAL), sent[2] + 1000ms);
  l.send({5, 0});
  // Now 20 older points plus 5 new fill the window: one more waits for the
  // fourth oldest.
  EXPECT_EQ(l.limiter.get_earliest_send_time({1, 0}, LOCAL), sent[3] + 1000ms);
}

TEST(QueueRateLimiterTest, NineGroupMessagesInThreeSeconds) {
  Limiter l;
  const TimePoint first = l.now();
  EXPECT_EQ(l.send({0, 5}), 0us);
  l.clock->advance(100ms);
  EXPECT_EQ(l.send({0, 4}), 0us);
  EXPECT_EQ(l.limiter.get_earliest_send_time({0, 1}, LOCAL), first + 3000ms);
  EXPECT_EQ(l.limiter.get_earliest_send_time({1, 0}, LOCAL), l.now());  // unicast unaffected
}

TEST(QueueRateLimiterTest, AFullBridgeQueueHoldsOnlyItemsWithMessages) {
  const struct {
    const char* label;
    std::shared_ptr<zub_test::StubQueueItem> item;
    std::chrono::milliseconds wait;
  } rows[] = {
      {"light state", zub_test::make_light_update("1", {"bri"}), 200ms},
      {"group state", zub_test::make_group_apply("1", {"on"}), 200ms},
      {"scene recall", zub_test::make_scene_recall("1"), 200ms},
      {"fetch", zub_test::make_light_fetch("1"), 0ms},
      {"resource update", zub_test::make_group_update("1", {"name"}), 0ms},
      {"light state without counted attributes", zub_test::make_light_update("1", {"bri_inc"}), 0ms},
  };
  for (const auto& row : rows) {
    Limiter l;
    l.limiter.set_bridge_queue_full();
    l.clock->advance(50ms);
    EXPECT_EQ(l.limiter.get_earliest_send_time(*row.item, LOCAL) - l.now(), row.wait == 0ms ? 0ms : row.wait - 50ms)
        << row.label;
    l.clock->advance(150ms);
    EXPECT_EQ(l.limiter.get_earliest_send_time(*row.item, LOCAL), l.now()) << row.label;
  }
}

TEST(QueueRateLimiterTest, ItemsWithoutMessagesLeaveNoTrace) {
  Limiter l;
  for (int i = 0; i < 100; ++i) l.send({0, 0});
  for (int i = 0; i < 25; ++i) EXPECT_EQ(l.send({1, 0}), 0us);
}

// Seeded property: random arrivals, counts and full-queue answers. Sending
// each item at the limiter's answer never puts more than 25 unicast messages
// in any 1000 ms or 9 group messages in any 3000 ms, and each answer is the
// earliest that keeps this (one tick earlier would break a window or the
// hold).
TEST(QueueRateLimiterTest, RandomArrivalsNeverExceedTheWindowsAndWaitNoLongerThanNeeded) {
  struct Sent {
    TimePoint time;
    Count count;
  };
  for (const uint32_t seed : {1u, 7u, 42u, 2026u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    Limiter l;
    std::vector<Sent> sent;
    TimePoint hold_until{};

    // Messages of one kind already sent in (time - window, time].
    const auto in_window = [&](TimePoint time, std::chrono::milliseconds window, bool unicast) {
      int total = 0;
      for (const auto& s : sent) {
        if (s.time > time - window && s.time <= time) total += unicast ? s.count.first : s.count.second;
      }
      return total;
    };
    const auto allowed_at = [&](TimePoint time, Count count) {
      if ((count.first > 0 || count.second > 0) && time < hold_until) return false;
      return in_window(time, 1000ms, true) + count.first <= 25 && in_window(time, 3000ms, false) + count.second <= 9;
    };

    for (int i = 0; i < 600; ++i) {
      l.clock->advance(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 120000)(random)));
      const int kind = std::uniform_int_distribution<int>(0, 9)(random);
      const int messages = std::uniform_int_distribution<int>(1, 5)(random);
      const Count count = kind < 6 ? Count{messages, 0} : kind < 9 ? Count{0, messages} : Count{0, 0};
      const TimePoint arrival = l.now();
      const TimePoint earliest = l.limiter.get_earliest_send_time(count, LOCAL);
      ASSERT_GE(earliest, arrival);
      ASSERT_TRUE(allowed_at(earliest, count)) << "item " << i;
      if (earliest > arrival) {
        ASSERT_FALSE(allowed_at(earliest - 1us, count)) << "item " << i << " waited longer than needed";
        l.clock->advance(std::chrono::duration_cast<std::chrono::microseconds>(earliest - arrival));
      }
      l.limiter.record_sent(count);
      sent.push_back({l.now(), count});
      if (std::uniform_int_distribution<int>(0, 29)(random) == 0) {
        l.limiter.set_bridge_queue_full();
        hold_until = l.now() + 200ms;
      }
    }
    // Every window starting at a send time, checked over the whole run.
    for (const auto& start : sent) {
      int unicast = 0;
      int group = 0;
      for (const auto& s : sent) {
        if (s.time >= start.time && s.time < start.time + 1000ms) unicast += s.count.first;
        if (s.time >= start.time && s.time < start.time + 3000ms) group += s.count.second;
      }
      ASSERT_LE(unicast, 25);
      ASSERT_LE(group, 9);
    }
  }
}

}  // namespace
