/*
 * Both overloads end in the second one: a call without arguments passes null on, which reaches the
 * Bridge constructor as it is, while an empty id is logged and answered with null before a bridge
 * is built.
 */
#include "src/bridgeprovider/BridgeProvider.h"

#include "src/domain/object/device/bridge/Bridge.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

std::unique_ptr<IBridge> BridgeProvider::get_bridge() { return get_bridge(nullptr); }

std::unique_ptr<IBridge> BridgeProvider::get_bridge(const char* bridge_id) {
  if (bridge_id != nullptr && *bridge_id == '\0') {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeProvider::get_bridge: empty string for bridge ID is not allowed; use nullptr or a non-empty "
                "string"
             << log::endl;
    return nullptr;
  }
  return std::make_unique<Bridge>(bridge_id);
}

}  // namespace zubsdk
