// BridgeConnectionType picks the connection a request may travel over: none,
// only the local one, only the remote one (through the portal), or both with
// the first named tried first.
#pragma once

#include <cstdint>

namespace zubsdk {

enum BridgeConnectionType : int32_t {
  BRIDGE_CONNECTION_TYPE_NONE = 0,
  BRIDGE_CONNECTION_TYPE_LOCAL = 1,
  BRIDGE_CONNECTION_TYPE_REMOTE = 2,
  BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE = 3,  // local, then remote
  BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL = 4,  // remote, then local
};

}  // namespace zubsdk
