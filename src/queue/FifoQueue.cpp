/*
 * Builds the base queue with one executor, registered under connection type NONE, and sends
 * lookups for any connection type to that executor.
 */
#include "src/queue/FifoQueue.h"

#include <utility>

namespace zubsdk {

FifoQueue::FifoQueue(IBridge* bridge, std::shared_ptr<zubsdk_lib::Clock> clock)
    : Queue(bridge,
            {{BRIDGE_CONNECTION_TYPE_NONE, QueueOptions(false, true, false, QUEUE_CACHE_TYPE_AFTER_EXECUTION)}},
            std::move(clock)) {}

QueueItemExecutor* FifoQueue::get_queue_item_executor(BridgeConnectionType /*connection_type*/) const {
  return find_executor(BRIDGE_CONNECTION_TYPE_NONE);
}

}  // namespace zubsdk
