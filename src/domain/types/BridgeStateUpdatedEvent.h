// BridgeStateUpdatedEvent tells a bridge's listeners which part of its
// cached state was refreshed: INITIALIZED once, then one event per cache
// type (its number is the cache type + 1).
#pragma once

#include <cstdint>

namespace zubsdk {

enum BridgeStateUpdatedEvent : int32_t {
  BRIDGE_STATE_UPDATED_EVENT_INITIALIZED = 0,
  BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG = 1,
  BRIDGE_STATE_UPDATED_EVENT_BRIDGE_CONFIG = 2,
  BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS = 3,
  BRIDGE_STATE_UPDATED_EVENT_SCENES = 4,
  BRIDGE_STATE_UPDATED_EVENT_SENSORS_AND_SWITCHES = 5,
  BRIDGE_STATE_UPDATED_EVENT_RULES = 6,
  BRIDGE_STATE_UPDATED_EVENT_SCHEDULES_AND_TIMERS = 7,
  BRIDGE_STATE_UPDATED_EVENT_RESOURCE_LINKS = 8,
  BRIDGE_STATE_UPDATED_EVENT_DEVICE_SEARCH_STATUS = 9,
};

}  // namespace zubsdk
