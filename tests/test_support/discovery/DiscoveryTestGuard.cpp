#include "test_support/discovery/DiscoveryTestGuard.h"

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"
#include "support/network/Network.h"
#include "test_support/LoopbackTcpListener.h"

namespace zub_test {

::testing::Environment* DiscoveryTestGuard::install(bool in_own_network_namespace) {
  return ::testing::AddGlobalTestEnvironment(new DiscoveryTestGuard(in_own_network_namespace));
}

std::string DiscoveryTestGuard::closed_discovery_url() {
  static const std::string URL = "http://127.0.0.1:" + std::to_string(LoopbackTcpListener::closed_port());
  return URL;
}

void DiscoveryTestGuard::SetUp() {
  if (!_in_own_network_namespace) {
    zubsdk_lib::Network::set_default_network_interface("127.0.0.1", "entest", zubsdk_lib::NETWORK_INET_TYPE_IPV4);
  }
  zubsdk::BridgeDiscoveryConfiguration::set_bridge_discovery_url(closed_discovery_url().c_str());
}

}  // namespace zub_test
