#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodProvider.h"

#include <mutex>
#include <utility>

#include "modules/bridgediscovery/bridgediscovery/method/upnp/BridgeDiscoveryUpnp.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

struct DiscoveryMethodFactorySlot {
  std::mutex mutex;  // guards factory
  BridgeDiscoveryMethodProvider::Factory factory;
};

DiscoveryMethodFactorySlot& discovery_method_factory_slot() {
  static DiscoveryMethodFactorySlot slot;
  return slot;
}

// A method not part of this build yet answers null, which discovery logs
// and skips.
IBridgeDiscoveryMethod* make_built_in_discovery_method(BridgeDiscoveryOption option) {
  switch (option) {
    case BRIDGE_DISCOVERY_OPTION_UPNP:
      return new BridgeDiscoveryUpnp();
    case BRIDGE_DISCOVERY_OPTION_NUPNP:
    case BRIDGE_DISCOVERY_OPTION_IPSCAN:
      log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeDiscoveryMethodProvider: discovery method not available: " << static_cast<int>(option)
               << log::endl;
      return nullptr;
  }
  return nullptr;
}

}  // namespace

IBridgeDiscoveryMethod* BridgeDiscoveryMethodProvider::get_discovery_method(BridgeDiscoveryOption option) {
  Factory factory;
  {
    DiscoveryMethodFactorySlot& slot = discovery_method_factory_slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    factory = slot.factory;
  }
  return factory ? factory(option) : make_built_in_discovery_method(option);
}

void BridgeDiscoveryMethodProvider::set_factory(Factory factory) {
  DiscoveryMethodFactorySlot& slot = discovery_method_factory_slot();
  std::lock_guard<std::mutex> lock(slot.mutex);
  slot.factory = std::move(factory);
}

}  // namespace zubsdk
