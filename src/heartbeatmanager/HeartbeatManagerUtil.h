// HeartbeatManagerUtil maps between heartbeat types, the bridge-state cache
// types they poll and the retriever that reads them. Stateless; any thread.
#pragma once

#include "src/domain/types/BridgeStateCacheType.h"
#include "src/domain/types/HeartbeatType.h"
#include "src/retrieverprovider/RetrieverType.h"

namespace zubsdk {

class HeartbeatManagerUtil {
 public:
  HeartbeatManagerUtil() = delete;

  // cache_type + 1: the custom heartbeat of that cache type.
  static HeartbeatType get_heartbeat_type(BridgeStateCacheType cache_type);
  // type - 1 for the custom types; BRIDGE_CONFIG for the recovery heartbeat
  // (it reads the bridge configuration).
  static BridgeStateCacheType get_cache_type(HeartbeatType type);
  // The recovery heartbeat reads the heartbeat configuration; a custom type
  // the retriever of its cache type; a type past the known cache types the
  // full configuration. A negative type counts as the bridge configuration.
  static RetrieverType get_retriever_type(HeartbeatType type);

  // Whether cache_type is one of the cache types the bridge is polled for
  // (FULL_CONFIG to DEVICE_SEARCH_STATUS; not NONE or COUNT).
  static bool is_polled_cache_type(BridgeStateCacheType cache_type);
  // Whether type is the recovery heartbeat or the custom heartbeat of a
  // polled cache type.
  static bool is_heartbeat_type(HeartbeatType type);
};

}  // namespace zubsdk
