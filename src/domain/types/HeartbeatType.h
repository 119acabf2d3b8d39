// HeartbeatType names a heartbeat of a bridge: the connection-recovery beat,
// one custom beat per bridge-state cache type (cache type + 1), and the
// offset from which recurring beats are numbered. The numbers are shared with
// the language bindings and the log's name table, so they never change.
#pragma once

#include <cstdint>

namespace zubsdk {

enum HeartbeatType : int32_t {
  HEARTBEAT_TYPE_CONNECTION_RECOVERY = 0,
  HEARTBEAT_TYPE_CUSTOM_FULL_CONFIG = 1,
  HEARTBEAT_TYPE_CUSTOM_BRIDGE_CONFIG = 2,
  HEARTBEAT_TYPE_CUSTOM_LIGHTS_AND_GROUPS = 3,
  HEARTBEAT_TYPE_CUSTOM_SCENES = 4,
  HEARTBEAT_TYPE_CUSTOM_SENSORS_AND_SWITCHES = 5,
  HEARTBEAT_TYPE_CUSTOM_RULES = 6,
  HEARTBEAT_TYPE_CUSTOM_SCHEDULES_AND_TIMERS = 7,
  HEARTBEAT_TYPE_CUSTOM_RESOURCE_LINKS = 8,
  HEARTBEAT_TYPE_CUSTOM_DEVICE_SEARCH_STATUS = 9,
  HEARTBEAT_TYPE_RECURRING_OFFSET = 1000,
};

}  // namespace zubsdk
