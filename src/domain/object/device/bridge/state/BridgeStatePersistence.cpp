#include "src/domain/object/device/bridge/state/BridgeStatePersistence.h"

#include "src/domain/object/device/bridge/state/BridgeState.h"

namespace zubsdk {

void BridgeStatePersistence::persist(const BridgeState* /*state*/) {}

std::unique_ptr<BridgeState> BridgeStatePersistence::retrieve(const char* /*bridge_id*/) { return nullptr; }

ReturnCode BridgeStatePersistence::remove(const char* /*bridge_id*/) { return RETURN_CODE_SUCCESS; }

}  // namespace zubsdk
