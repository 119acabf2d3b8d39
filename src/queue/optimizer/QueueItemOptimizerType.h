// QueueItemOptimizerType names the three passes of the queue optimiser:
// light-state updates aimed at one group, at one light, and updates of one
// resource.
#pragma once

#include <cstdint>

namespace zubsdk {

enum QueueItemOptimizerType : int32_t {
  QUEUE_ITEM_OPTIMIZER_TYPE_LIGHT_STATE_IN_GROUP = 0,
  QUEUE_ITEM_OPTIMIZER_TYPE_LIGHT_STATE_IN_LIGHT = 1,
  QUEUE_ITEM_OPTIMIZER_TYPE_RESOURCE = 2,
};

}  // namespace zubsdk
