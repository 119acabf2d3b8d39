// QueueItemExecutionState is where a queue item is in its life: not started,
// waiting in its queue again for a retry, executing, cancelled, or done
// (reported).
#pragma once

#include <cstdint>

namespace zubsdk {

enum QueueItemExecutionState : int32_t {
  EXECUTION_STATE_NOT_STARTED = 0,
  EXECUTION_STATE_RETRY_PENDING = 1,
  EXECUTION_STATE_EXECUTING = 2,
  EXECUTION_STATE_CANCELED = 3,
  EXECUTION_STATE_DONE = 4,
};

}  // namespace zubsdk
