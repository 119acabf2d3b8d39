// QueueRateLimiter keeps a queue's requests within what a bridge's radio
// carries: at most 25 unicast messages (to single lights) in any 1000 ms and
// at most 9 group messages in any 3000 ms, counted with each item's expected
// message count (IQueueItem::get_expected_message_count); and after the
// bridge answered that its own queue is full, nothing that sends messages
// for 200 ms. Items that send no messages are never held.
//
// The limiter never sleeps: the executor asks for the earliest time an item
// may go, waits for it itself (on its condition variable, through the
// clock, without the queue mutex), and tells the limiter when it sends.
// One limiter serves every executor of a queue that does not ignore the
// limits.
//
// Not locked: every call is made under the queue mutex. The clock is shared.
#pragma once

#include <memory>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/queue/BurstableQueue.h"
#include "src/queue/queueitem/IQueueItem.h"
#include "support/chrono/Clock.h"

namespace zubsdk {

class QueueRateLimiter {
 public:
  using TimePoint = zubsdk_lib::Clock::SteadyTimePoint;
  using MessageCount = IQueueItem::MessageCount;

  static constexpr int UNICAST_MAXIMUM_COUNT = 25;
  static constexpr int UNICAST_WINDOW_MS = 1000;
  static constexpr int GROUP_MAXIMUM_COUNT = 9;
  static constexpr int GROUP_WINDOW_MS = 3000;
  static constexpr int BRIDGE_QUEUE_FULL_HOLD_MS = 200;

  explicit QueueRateLimiter(std::shared_ptr<zubsdk_lib::Clock> clock = zubsdk_lib::Clock::system());

  // The earliest time (on the clock's steady reading) at which item may be
  // sent by the executor of connection_type: now when nothing holds it back.
  // When a window holds it back, logs (debug) "QueueRateLimiter: limit_rate:
  // sending too fast on queue with connection type <type>, so wait a bit
  // before executing the queue item". Asked again at the answered time, it
  // answers that time (unless something was sent meanwhile).
  TimePoint get_earliest_send_time(const IQueueItem& item, BridgeConnectionType connection_type);
  TimePoint get_earliest_send_time(MessageCount count, BridgeConnectionType connection_type);

  // Records item's messages as sent now.
  void record_sent(const IQueueItem& item);
  void record_sent(MessageCount count);

  // The bridge answered that its queue is full: hold every item that sends
  // messages until 200 ms from now.
  void set_bridge_queue_full();

  const std::shared_ptr<zubsdk_lib::Clock>& get_clock() const { return _clock; }

 private:
  std::shared_ptr<zubsdk_lib::Clock> _clock;
  TimePoint _hold_until{};  // the clock's epoch: no hold
  BurstableQueue _unicast{UNICAST_MAXIMUM_COUNT, UNICAST_WINDOW_MS};
  BurstableQueue _group{GROUP_MAXIMUM_COUNT, GROUP_WINDOW_MS};
};

}  // namespace zubsdk
