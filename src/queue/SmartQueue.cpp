/*
 * Sets up the base Queue with one row of options per connection type; everything else the queue
 * does is inherited.
 */
#include "src/queue/SmartQueue.h"

#include <utility>

namespace zubsdk {

SmartQueue::SmartQueue(IBridge* bridge, std::shared_ptr<zubsdk_lib::Clock> clock)
    : Queue(bridge,
            {{BRIDGE_CONNECTION_TYPE_LOCAL, QueueOptions(true, false, true, QUEUE_CACHE_TYPE_AFTER_EXECUTION)},
             {BRIDGE_CONNECTION_TYPE_REMOTE, QueueOptions(true, true, false, QUEUE_CACHE_TYPE_AFTER_EXECUTION)}},
            std::move(clock)) {}

}  // namespace zubsdk
