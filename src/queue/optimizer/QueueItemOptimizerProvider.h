// QueueItemOptimizerProvider makes the pass of each QueueItemOptimizerType:
// light states (302) of a group (102), light states of a light (202), and
// resources (21) themselves.
#pragma once

#include <memory>

#include "src/queue/optimizer/IQueueItemOptimizer.h"
#include "src/queue/optimizer/QueueItemOptimizerType.h"

namespace zubsdk {

class QueueItemOptimizerProvider {
 public:
  QueueItemOptimizerProvider() = delete;

  // A new pass, or null for a value outside the three.
  static std::unique_ptr<IQueueItemOptimizer> get_queue_item_optimizer(QueueItemOptimizerType type);
};

}  // namespace zubsdk
