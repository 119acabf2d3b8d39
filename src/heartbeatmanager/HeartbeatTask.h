// A HeartbeatTask is what the heartbeat manager knows of one heartbeat type:
// when a tick last considered it, when it last polled, and which sides
// (the application: external; the connection's states: internal) hold it
// with which interval. A plain value, guarded by the manager's task-map lock.
#pragma once

#include <cstdint>

#include "src/domain/types/HeartbeatType.h"

namespace zubsdk {

struct HeartbeatTask {
  HeartbeatType type = HEARTBEAT_TYPE_CONNECTION_RECOVERY;
  // Milliseconds since 1970 (system clock). A last execution at 0 makes the
  // next decision poll.
  std::int64_t last_tick_ms = 0;
  std::int64_t last_execution_ms = 0;
  bool external = false;
  unsigned int external_interval_ms = 0;
  bool internal = false;
  unsigned int internal_interval_ms = 0;
};

}  // namespace zubsdk
