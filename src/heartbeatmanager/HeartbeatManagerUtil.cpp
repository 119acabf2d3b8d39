/*
 * Heartbeat types and cache types are converted by a fixed offset of one, and the resulting cache
 * type is the index into a table of retrievers. The recovery heartbeat does not follow that
 * arithmetic, so the functions that take a heartbeat type test for it first.
 */
#include "src/heartbeatmanager/HeartbeatManagerUtil.h"

#include <cstddef>

namespace zubsdk {

namespace {

// Indexed by cache type.
constexpr RetrieverType RETRIEVER_BY_CACHE_TYPE[] = {
    RETRIEVER_TYPE_FULL_CONFIG,                     // FULL_CONFIG
    RETRIEVER_TYPE_HEARTBEAT_BRIDGE_CONFIGURATION,  // BRIDGE_CONFIG
    RETRIEVER_TYPE_LIGHTS_AND_GROUPS,               // LIGHTS_AND_GROUPS
    RETRIEVER_TYPE_SCENES,                          // SCENES
    RETRIEVER_TYPE_SENSORS_AND_SWITCHES,            // SENSORS_AND_SWITCHES
    RETRIEVER_TYPE_RULES,                           // RULES
    RETRIEVER_TYPE_SCHEDULES,                       // SCHEDULES_AND_TIMERS
    RETRIEVER_TYPE_RESOURCE_LINKS,                  // RESOURCE_LINKS
    RETRIEVER_TYPE_DEVICE_SEARCH_STATUS,            // DEVICE_SEARCH_STATUS
};
// Taken from the table's size, so a new row widens both the lookup bound and the range
// is_polled_cache_type accepts.
constexpr int32_t KNOWN_CACHE_TYPES = static_cast<int32_t>(sizeof(RETRIEVER_BY_CACHE_TYPE) / sizeof(RetrieverType));

}  // namespace

HeartbeatType HeartbeatManagerUtil::get_heartbeat_type(BridgeStateCacheType cache_type) {
  return static_cast<HeartbeatType>(static_cast<int32_t>(cache_type) + 1);
}

BridgeStateCacheType HeartbeatManagerUtil::get_cache_type(HeartbeatType type) {
  if (type == HEARTBEAT_TYPE_CONNECTION_RECOVERY) return BRIDGE_STATE_CACHE_TYPE_BRIDGE_CONFIG;
  return static_cast<BridgeStateCacheType>(static_cast<int32_t>(type) - 1);
}

RetrieverType HeartbeatManagerUtil::get_retriever_type(HeartbeatType type) {
  if (type == HEARTBEAT_TYPE_CONNECTION_RECOVERY) return RETRIEVER_TYPE_HEARTBEAT_BRIDGE_CONFIGURATION;
  // A custom type of value 3 gives index 2, lights and groups; value 10 gives 9, past the nine
  // rows, and falls back to the full configuration.
  const int32_t cache_type = type < 0 ? 1 : static_cast<int32_t>(type) - 1;
  return cache_type < KNOWN_CACHE_TYPES ? RETRIEVER_BY_CACHE_TYPE[cache_type] : RETRIEVER_TYPE_FULL_CONFIG;
}

bool HeartbeatManagerUtil::is_polled_cache_type(BridgeStateCacheType cache_type) {
  // The lower bound also serves is_heartbeat_type, because the subtraction in get_cache_type can
  // go below zero.
  return cache_type >= 0 && static_cast<int32_t>(cache_type) < KNOWN_CACHE_TYPES;
}

bool HeartbeatManagerUtil::is_heartbeat_type(HeartbeatType type) {
  return type == HEARTBEAT_TYPE_CONNECTION_RECOVERY || is_polled_cache_type(get_cache_type(type));
}

}  // namespace zubsdk
