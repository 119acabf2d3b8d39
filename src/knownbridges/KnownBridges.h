// KnownBridges is the store of the bridges this device has been connected
// to, and the way to the stored model (bridge-state snapshot) of a bridge.
// Bridge ids are compared upper-cased. All operations are static and take
// no lock of their own (the stores have theirs).
#pragma once

#include <memory>

#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

class BridgeState;

class KnownBridges {
 public:
  KnownBridges() = delete;

  // The stored model of the bridge with that id (upper-cased first), a new
  // state the caller owns (persistence disabled), or null when none is
  // stored or id is null.
  static std::unique_ptr<BridgeState> retrieve_bridge_state(const char* id);
  // Removes the stored model of the bridge with that id (upper-cased
  // first): 0 also when none was stored, -3 when the store failed, -101 for
  // a null id.
  static ReturnCode remove_bridge_state(const char* id);
};

}  // namespace zubsdk
