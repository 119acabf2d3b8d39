// IQueue is a bridge's request queue: items are added, sent over their
// connection types one at a time within the bridge's rate limits, and answer
// through their callbacks on the queue's callback thread. The bridge owns its
// queue (IDomainObjectOperator::get_queue).
//
// This declares what the model and the bridge need of a queue; the
// remaining operations (pause, resume, per-connection options, retries) join
// as the queue is built.
//
// Ownership: the queue shares the items it is given; a caller may keep its
// own shared pointer. Threads: every operation may be called from any thread.
#pragma once

#include <memory>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

class IQueueItem;

class IQueue {
 public:
  virtual ~IQueue() = default;

  // Final stop: the queue sends nothing more and cancels what is pending.
  virtual void stop() = 0;

  // Queues item for its own allowed connection types; -101 for a null item.
  virtual ReturnCode add(const std::shared_ptr<IQueueItem>& item) = 0;
  // Queues item for connection_type, at the back of its pending list.
  virtual ReturnCode add(const std::shared_ptr<IQueueItem>& item, BridgeConnectionType connection_type) = 0;

  // Takes item out and cancels it; its callback reports the cancellation.
  virtual ReturnCode remove(const std::shared_ptr<IQueueItem>& item) = 0;

 protected:
  IQueue() = default;
  IQueue(const IQueue&) = delete;
  IQueue& operator=(const IQueue&) = delete;
};

}  // namespace zubsdk
