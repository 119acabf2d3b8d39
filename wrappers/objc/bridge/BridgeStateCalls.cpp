/*
 * Converts a bridge state to JSON text and fetches a stored state by bridge id.
 */
#include "wrappers/objc/bridge/BridgeStateCalls.h"

#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/knownbridges/KnownBridges.h"

namespace zubsdk_ios {

std::unique_ptr<char[]> bridge_state_json_text(const zubsdk::IBridgeState* state) {
  // The cast gives null for a null state too, so one test covers both cases.
  const auto* core = dynamic_cast<const zubsdk::BridgeState*>(state);
  return core == nullptr ? nullptr : core->to_json_string();
}

zubsdk::IBridgeState* retrieve_known_bridge_state(const char* bridge_id) {
  if (bridge_id == nullptr) {
    return nullptr;
  }
  // Gives up ownership: the caller must delete the state.
  return zubsdk::KnownBridges::retrieve_bridge_state(bridge_id).release();
}

}  // namespace zubsdk_ios
