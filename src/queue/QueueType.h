// QueueType picks the kind of request queue a bridge sends its requests
// through: plain first-in first-out, or the smart queue that merges and
// drops superseded requests.
#pragma once

#include <cstdint>

namespace zubsdk {

enum QueueType : int32_t {
  QUEUE_TYPE_FIFO = 0,
  QUEUE_TYPE_SMART = 1,
};

}  // namespace zubsdk
