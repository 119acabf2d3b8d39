// ITransactionalQueueItem is what a queue and a transaction's members need
// of a transaction: a queue item (QueueItemType 12) that never runs itself
// but, once the queue accepted it, adds its member items to that queue and
// collects their results into one report.
//
// - commit: called by the queue, without the queue mutex, after it prepared
//   the transaction; adds the members to the same queue.
// - on_queue_item_committed: a member tells that it was prepared, with its
//   cache type and the cache updates it prepared.
// - on_queue_item_finished: a member hands over the result of its last
//   execution (shared objects, see QueueItemExecutionResult) instead of
//   reporting to a callback.
//
// A member holds its transaction through a shared pointer
// (IQueueItem::set_transaction) and the transaction holds its members until
// it completes. Threads: members call in from the threads that prepare and
// execute them; the transaction guards itself.
#pragma once

#include <memory>

#include "src/queue/QueueCacheType.h"
#include "src/queue/queueitem/QueueItemExecutionResult.h"
#include "support/std/Vector.h"

namespace zubsdk {

class IQueueItem;
struct BridgeStateUpdate;

class ITransactionalQueueItem {
 public:
  virtual ~ITransactionalQueueItem() = default;

  virtual void commit() = 0;

  // updates: the member's prepared cache updates (copied by the transaction
  // when it keeps them).
  virtual void on_queue_item_committed(const std::shared_ptr<IQueueItem>& member, QueueCacheType cache_type,
                                       const zubsdk_lib::Vector<BridgeStateUpdate>& updates) = 0;

  virtual void on_queue_item_finished(const std::shared_ptr<IQueueItem>& member, QueueItemExecutionResult result,
                                      QueueCacheType cache_type,
                                      const zubsdk_lib::Vector<BridgeStateUpdate>& updates) = 0;

 protected:
  ITransactionalQueueItem() = default;
  ITransactionalQueueItem(const ITransactionalQueueItem&) = delete;
  ITransactionalQueueItem& operator=(const ITransactionalQueueItem&) = delete;
};

}  // namespace zubsdk
