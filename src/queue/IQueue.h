// IQueue is a bridge's request queue: items are added, sorted by priority
// into the pending list of the executor of their connection type, sent one
// at a time within the bridge's rate limits, and answer through their
// callbacks on the queue's callback thread. The bridge owns its queue
// (IDomainObjectOperator::get_queue) and stops it before destroying it.
//
// Ownership: the queue shares the items it is given; a caller may keep its
// own shared pointer. Threads: every operation may be called from any
// thread, also from an item's callback.
#pragma once

#include <memory>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/ReturnCode.h"
#include "src/queue/QueueItemList.h"

namespace zubsdk {

class IQueueItem;
class QueueOptions;

class IQueue {
 public:
  virtual ~IQueue() = default;

  // The executors take no further item (and the optimiser rests) until
  // resume; items already running go on.
  virtual void pause() = 0;
  virtual void resume() = 0;

  // Final stop: pending and running items are cancelled (they report
  // CANCELED), the executors end, and the callbacks already queued run;
  // none runs after stop returns. Later calls do nothing.
  virtual void stop() = 0;

  // A copy of the pending list of the executor of exactly connection_type
  // (no compound lookup), in the order they will run; null when there is no
  // such executor.
  virtual std::unique_ptr<QueueItemList> get_queue_items(BridgeConnectionType connection_type) const = 0;

  // Cancels every pending and running item of the executor of exactly
  // connection_type and returns once its running items have finished (the
  // caller may then destroy that connection). An item calling this from its
  // own execution is not waited for.
  virtual void remove_queue_items(BridgeConnectionType connection_type) = 0;

  // Queues item for its own allowed connection types;
  // RETURN_CODE_NULL_PARAMETER for a null item.
  virtual ReturnCode add(const std::shared_ptr<IQueueItem>& item) = 0;
  // Queues item for connection_type, after the pending items of its
  // priority. RETURN_CODE_WRONG_PARAMETER no executor, RETURN_CODE_ERROR the
  // item could not be prepared, RETURN_CODE_NOT_ALLOWED stopped; a refused item
  // is cancelled.
  virtual ReturnCode add(const std::shared_ptr<IQueueItem>& item, BridgeConnectionType connection_type) = 0;

  // Takes item out and cancels it; its callback reports the cancellation.
  // RETURN_CODE_NULL_PARAMETER null, RETURN_CODE_ITEM_NOT_FOUND in no list,
  // RETURN_CODE_NOT_ALLOWED stopped.
  virtual ReturnCode remove(const std::shared_ptr<IQueueItem>& item) = 0;

  // Copies options into every executor (RETURN_CODE_NOT_ALLOWED when stopped).
  virtual ReturnCode set_queue_options(const QueueOptions& options) = 0;
  // Copies options into the executor of exactly connection_type;
  // RETURN_CODE_WRONG_PARAMETER when there is none, RETURN_CODE_NOT_ALLOWED
  // when stopped.
  virtual ReturnCode set_queue_options(BridgeConnectionType connection_type, const QueueOptions& options) = 0;

  // Queues item before the pending items of its priority: an item's retry.
  virtual ReturnCode push_front(const std::shared_ptr<IQueueItem>& item, BridgeConnectionType connection_type) = 0;

 protected:
  IQueue() = default;
  IQueue(const IQueue&) = delete;
  IQueue& operator=(const IQueue&) = delete;
};

}  // namespace zubsdk
