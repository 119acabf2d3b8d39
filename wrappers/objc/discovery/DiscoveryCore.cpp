/*
 * Three forwarders hand their arguments unchanged to a discovery object that the fourth function
 * creates. None of them keeps state, locks or takes ownership of the callback, so its lifetime
 * stays the caller's concern.
 */
#include "wrappers/objc/discovery/DiscoveryCore.h"

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"

namespace zubsdk_ios {

std::shared_ptr<zubsdk::BridgeDiscovery> make_core_bridge_discovery() {
  return std::make_shared<zubsdk::BridgeDiscovery>();
}

void core_discovery_search(zubsdk::BridgeDiscovery& discovery, int options, zubsdk::IBridgeDiscoveryCallback* callback) {
  discovery.search(options, callback);
}

bool core_discovery_is_searching(zubsdk::BridgeDiscovery& discovery) {
  return discovery.is_searching();
}

void core_discovery_stop(zubsdk::BridgeDiscovery& discovery) {
  discovery.stop();
}

}  // namespace zubsdk_ios
