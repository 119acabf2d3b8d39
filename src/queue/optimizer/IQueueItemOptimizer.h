// IQueueItemOptimizer is one pass of the queue optimiser over a pending
// list: it answers a new list in which pending updates made redundant by a
// newer update of the same target are left out, and hands those out for
// the caller to cancel (after it released its lock).
//
// Threads: a pass keeps no state; its caller guards the list.
#pragma once

#include "src/queue/QueueItemList.h"

namespace zubsdk {

class IQueueItemOptimizer {
 public:
  virtual ~IQueueItemOptimizer() = default;

  // The rewritten list; the items left out are appended to *superseded.
  virtual QueueItemList optimize(const QueueItemList& list, QueueItemList* superseded) const = 0;

 protected:
  IQueueItemOptimizer() = default;
  IQueueItemOptimizer(const IQueueItemOptimizer&) = delete;
  IQueueItemOptimizer& operator=(const IQueueItemOptimizer&) = delete;
};

}  // namespace zubsdk
