// BridgeStateUpdateType says how one object enters a bridge's cached state:
// ADD a new object, UPDATE merges into the stored one, REMOVE takes it out,
// REPLACE puts a copy in place of the stored one.
#pragma once

#include <cstdint>

namespace zubsdk {

enum BridgeStateUpdateType : int32_t {
  BRIDGE_STATE_UPDATE_TYPE_ADD = 0,
  BRIDGE_STATE_UPDATE_TYPE_UPDATE = 1,
  BRIDGE_STATE_UPDATE_TYPE_REMOVE = 2,
  BRIDGE_STATE_UPDATE_TYPE_REPLACE = 3,
};

}  // namespace zubsdk
