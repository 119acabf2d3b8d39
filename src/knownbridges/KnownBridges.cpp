#include "src/knownbridges/KnownBridges.h"

#include <string>

#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStatePersistence.h"
#include "support/std/util/StringUtil.h"

namespace zubsdk {

std::unique_ptr<BridgeState> KnownBridges::retrieve_bridge_state(const char* id) {
  if (id == nullptr) {
    return nullptr;
  }
  return BridgeStatePersistence::retrieve(zubsdk_lib::to_upper_case(id).c_str());
}

ReturnCode KnownBridges::remove_bridge_state(const char* id) {
  if (id == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  return BridgeStatePersistence::remove(zubsdk_lib::to_upper_case(id).c_str());
}

}  // namespace zubsdk
