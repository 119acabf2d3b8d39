// The calls of the Objective-C discovery into the core's BridgeDiscovery,
// built by the project's compiler: the core's header pulls in code with C++
// exceptions, which the binding's Objective-C++ is built without.
#pragma once

#include <memory>

namespace zubsdk {
class BridgeDiscovery;
class IBridgeDiscoveryCallback;
}  // namespace zubsdk

namespace zubsdk_ios {

std::shared_ptr<zubsdk::BridgeDiscovery> make_core_bridge_discovery();
void core_discovery_search(zubsdk::BridgeDiscovery& discovery, int options, zubsdk::IBridgeDiscoveryCallback* callback);
bool core_discovery_is_searching(zubsdk::BridgeDiscovery& discovery);
void core_discovery_stop(zubsdk::BridgeDiscovery& discovery);

}  // namespace zubsdk_ios
