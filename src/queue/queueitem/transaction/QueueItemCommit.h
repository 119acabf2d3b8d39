// QueueItemCommit is one member of a transaction: the member item, whether
// the queue has prepared it, its result (code NOT_EXECUTED until it has
// finished) and the function the transaction calls with the member and its
// result when it has finished. Held by shared pointer; guarded by its
// transaction's mutex.
#pragma once

#include <functional>
#include <memory>

#include "src/queue/queueitem/IQueueItem.h"
#include "src/queue/queueitem/QueueItemExecutionResult.h"

namespace zubsdk {

struct QueueItemCommit {
  using Callback = std::function<void(const std::shared_ptr<IQueueItem>& item, QueueItemExecutionResult result)>;

  std::shared_ptr<IQueueItem> item;
  bool committed = false;  // prepared by the queue
  QueueItemExecutionResult result;
  Callback callback;  // called without the transaction's mutex; never empty
  bool queued = false;  // handed to the queue by commit (once)
};

}  // namespace zubsdk
