/*
 * Works out the earliest time an item may be sent, from two limiters, one for unicast and one for
 * group messages, and a hold set by set_bridge_queue_full. Asking neither waits nor records a
 * send: the caller waits, then calls record_sent so that later answers take the item into account.
 * No lock is taken here; the owner's mutex must cover the calls.
 */
#include "src/queue/QueueRateLimiter.h"

#include <algorithm>
#include <utility>

#include "src/EnumNames.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

QueueRateLimiter::QueueRateLimiter(std::shared_ptr<zubsdk_lib::Clock> clock) : _clock(std::move(clock)) {
  if (_clock == nullptr) {
    _clock = zubsdk_lib::Clock::system();
  }
}

QueueRateLimiter::TimePoint QueueRateLimiter::get_earliest_send_time(const IQueueItem& item,
                                                                     BridgeConnectionType connection_type) {
  return get_earliest_send_time(item.get_expected_message_count(), connection_type);
}

QueueRateLimiter::TimePoint QueueRateLimiter::get_earliest_send_time(MessageCount count,
                                                                     BridgeConnectionType connection_type) {
  const auto [unicast, group] = count;
  const TimePoint now = _clock->steady_now();
  // An item that expects no messages may go at once, even during a hold.
  if (unicast <= 0 && group <= 0) {
    return now;
  }
  TimePoint earliest = std::max(now, _hold_until);
  _unicast.update(now);
  _group.update(now);
  TimePoint unicast_time{};
  TimePoint group_time{};
  const bool unicast_waits = _unicast.calculate_wait_time(unicast, &unicast_time);
  const bool group_waits = _group.calculate_wait_time(group, &group_time);
  if (unicast_waits || group_waits) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "QueueRateLimiter: limit_rate: sending too fast on queue with connection type "
             << EnumNames::lookup(connection_type) << ", so wait a bit before executing the queue item" << log::endl;
    // The latest time wins, and a limiter that does not wait adds nothing. With now at 100, a hold
    // until 150 and unicast free at 180, the answer is 180.
    earliest = std::max({earliest, unicast_waits ? unicast_time : earliest, group_waits ? group_time : earliest});
  }
  return earliest;
}

void QueueRateLimiter::record_sent(const IQueueItem& item) { record_sent(item.get_expected_message_count()); }

void QueueRateLimiter::record_sent(MessageCount count) {
  const auto [unicast, group] = count;
  if (unicast <= 0 && group <= 0) {
    return;
  }
  const TimePoint now = _clock->steady_now();
  _unicast.update(now);
  _group.update(now);
  _unicast.push_timestamps(unicast, now);
  _group.push_timestamps(group, now);
}

void QueueRateLimiter::set_bridge_queue_full() {
  // A repeated call restarts the hold from the present time; holds do not add up.
  _hold_until = _clock->steady_now() + std::chrono::milliseconds(BRIDGE_QUEUE_FULL_HOLD_MS);
}

}  // namespace zubsdk
