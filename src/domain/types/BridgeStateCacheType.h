// BridgeStateCacheType names one part of a bridge's cached state, as fetched
// and refreshed together (the whole configuration, the lights and groups,
// the scenes, ...). COUNT is the number of parts; NONE names no part.
#pragma once

#include <cstdint>

namespace zubsdk {

enum BridgeStateCacheType : int32_t {
  BRIDGE_STATE_CACHE_TYPE_NONE = -1,
  BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG = 0,
  BRIDGE_STATE_CACHE_TYPE_BRIDGE_CONFIG = 1,
  BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS = 2,
  BRIDGE_STATE_CACHE_TYPE_SCENES = 3,
  BRIDGE_STATE_CACHE_TYPE_SENSORS_AND_SWITCHES = 4,
  BRIDGE_STATE_CACHE_TYPE_RULES = 5,
  BRIDGE_STATE_CACHE_TYPE_SCHEDULES_AND_TIMERS = 6,
  BRIDGE_STATE_CACHE_TYPE_RESOURCE_LINKS = 7,
  BRIDGE_STATE_CACHE_TYPE_DEVICE_SEARCH_STATUS = 8,
  BRIDGE_STATE_CACHE_TYPE_COUNT = 9,
};

}  // namespace zubsdk
