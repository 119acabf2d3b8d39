// The choice of the interface to search from. It stands apart from the
// other helpers so that a build with no HTTP client (the Windows layer's
// tests) can link it. ("interface" is a macro of the Windows headers, so it
// names nothing here.)
#include <memory>

#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"
#include "support/logging/Log.h"
#include "support/network/Network.h"

namespace zubsdk {

namespace {

bool is_discovery_qualifying_interface(const zubsdk_lib::NetworkInterface& candidate) {
  return candidate.get_inet_type() == zubsdk_lib::NETWORK_INET_TYPE_IPV4 && !candidate.is_loopback() &&
         candidate.is_up() && BridgeDiscoveryMethodUtil::is_candidate_interface_name(candidate.get_name());
}

}  // namespace

std::unique_ptr<zubsdk_lib::NetworkInterface> BridgeDiscoveryMethodUtil::get_first_private_network_interface() {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_DEBUG << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE
                       << "BridgeDiscoveryMethodUtil: get network interfaces" << zubsdk_lib::log::endl;
  const zubsdk_lib::Vector<zubsdk_lib::NetworkInterface> interfaces = zubsdk_lib::Network::get_network_interfaces();
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_DEBUG << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE
                       << "BridgeDiscoveryMethodUtil: network interfaces retrieved; check results"
                       << zubsdk_lib::log::endl;
  return get_first_private_network_interface(interfaces);
}

std::unique_ptr<zubsdk_lib::NetworkInterface> BridgeDiscoveryMethodUtil::get_first_private_network_interface(
    const zubsdk_lib::Vector<zubsdk_lib::NetworkInterface>& interfaces) {
  const zubsdk_lib::NetworkInterface* first_qualifying = nullptr;
  for (const zubsdk_lib::NetworkInterface& candidate : interfaces) {
    zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_DEBUG << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE
                         << "BridgeDiscoveryMethodUtil: ip: " << candidate.get_ip()
                         << ", name: " << candidate.get_name() << zubsdk_lib::log::endl;
    if (!is_discovery_qualifying_interface(candidate)) continue;
    if (candidate.is_private()) return std::make_unique<zubsdk_lib::NetworkInterface>(candidate);
    if (first_qualifying == nullptr) first_qualifying = &candidate;
  }
  if (first_qualifying == nullptr) return nullptr;
  return std::make_unique<zubsdk_lib::NetworkInterface>(*first_qualifying);
}

}  // namespace zubsdk
