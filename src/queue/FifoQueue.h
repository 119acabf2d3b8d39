// FifoQueue is the plain request queue: one executor (connection type NONE)
// that serves every connection type, with no optimiser, no rate limits and
// no waiting for answers (items run on its worker pool, up to 5 at once),
// writing results after execution.
#pragma once

#include <memory>

#include "src/queue/Queue.h"

namespace zubsdk {

class FifoQueue : public Queue {
 public:
  // bridge is borrowed for the queue's life; a null clock means the system's.
  explicit FifoQueue(IBridge* bridge, std::shared_ptr<zubsdk_lib::Clock> clock = nullptr);

  // The one executor, for every connection type.
  QueueItemExecutor* get_queue_item_executor(BridgeConnectionType connection_type) const override;
};

}  // namespace zubsdk
