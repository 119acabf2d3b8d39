// IQueueOptimizer rewrites an executor's pending list before the executor
// takes its next item: pending updates made redundant by a newer update of
// the same target are taken out. The caller cancels what comes back after
// it released its lock.
//
// Threads: the queue calls it under its mutex; calls are serialised.
#pragma once

#include "src/queue/QueueItemList.h"
#include "src/queue/optimizer/QueueItemOptimizerType.h"

namespace zubsdk {

class IQueueOptimizer {
 public:
  // Rewrites list in place; answers the items taken out, to be cancelled.
  virtual QueueItemList optimize(QueueItemList& list) = 0;
  virtual ~IQueueOptimizer() = default;
  // One pass over list; the items taken out are appended to *superseded.
  virtual void optimize_internal(QueueItemOptimizerType type, QueueItemList& list, QueueItemList* superseded) = 0;

 protected:
  IQueueOptimizer() = default;
  IQueueOptimizer(const IQueueOptimizer&) = delete;
  IQueueOptimizer& operator=(const IQueueOptimizer&) = delete;
};

}  // namespace zubsdk
