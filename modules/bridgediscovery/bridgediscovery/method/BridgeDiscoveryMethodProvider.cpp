/*
 * Decides which factory serves a request for a discovery method: the replacement kept in a
 * mutex-guarded slot when there is one, otherwise the built-in switch over the option bits.
 */
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodProvider.h"

#include <mutex>
#include <utility>

#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscan.h"
#include "modules/bridgediscovery/bridgediscovery/method/nupnp/BridgeDiscoveryNupnp.h"
#include "modules/bridgediscovery/bridgediscovery/method/upnp/BridgeDiscoveryUpnp.h"

namespace zubsdk {

namespace {

struct DiscoveryMethodFactorySlot {
  std::mutex mutex;  // guards factory
  BridgeDiscoveryMethodProvider::Factory factory;
};

// The function-local static is built on first use, so a factory may be set from a static
// initialiser.
DiscoveryMethodFactorySlot& discovery_method_factory_slot() {
  static DiscoveryMethodFactorySlot slot;
  return slot;
}

IBridgeDiscoveryMethod* make_built_in_discovery_method(BridgeDiscoveryOption option) {
  switch (option) {
    case BRIDGE_DISCOVERY_OPTION_UPNP:
      return new BridgeDiscoveryUpnp();
    case BRIDGE_DISCOVERY_OPTION_NUPNP:
      return new BridgeDiscoveryNupnp();
    case BRIDGE_DISCOVERY_OPTION_IPSCAN:
      return new BridgeDiscoveryIpscan();
  }
  // Reached when the value is not exactly one method bit: 5, UPnP and N-UPnP combined, matches no
  // case.
  return nullptr;
}

}  // namespace

IBridgeDiscoveryMethod* BridgeDiscoveryMethodProvider::get_discovery_method(BridgeDiscoveryOption option) {
  // A copy is taken so that the call runs without the lock: the factory may then call set_factory
  // itself, and a swap meanwhile does not destroy the function being run.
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
