/*
 * Confines a discovery test process to loopback before its tests run. SetUp pins the interface
 * list and SSDP target unless the guard was told it has its own network namespace, and in both
 * cases sets a dead discovery URL. It notes the pinning in a process-wide flag, which reset_tuning
 * reads to put the target back after a reset.
 */
#include "test_support/discovery/DiscoveryTestGuard.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "support/network/Network.h"
#include "test_support/LoopbackTcpListener.h"

namespace zub_test {

::testing::Environment* DiscoveryTestGuard::install(bool in_own_network_namespace) {
  return ::testing::AddGlobalTestEnvironment(new DiscoveryTestGuard(in_own_network_namespace));
}

std::string DiscoveryTestGuard::closed_discovery_url() {
  // Chosen on the first call and kept, so later calls return the same URL that SetUp installed.
  static const std::string URL = "http://127.0.0.1:" + std::to_string(LoopbackTcpListener::closed_port());
  return URL;
}

unsigned int DiscoveryTestGuard::closed_ssdp_port() {
  static const unsigned int PORT = [] {
    // A port of the system's choice, kept bound and never read until the
    // process ends, so no other socket (of any process) is given it and
    // gets this process's searches.
    const int descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(local);
    unsigned int port = 9;  // discard, where nothing listens on a test machine
    if (descriptor >= 0 && ::bind(descriptor, reinterpret_cast<sockaddr*>(&local), sizeof(local)) == 0 &&
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &length) == 0) {
      port = ntohs(local.sin_port);
    }
    return port;
  }();
  return PORT;
}

bool& DiscoveryTestGuard::pins_ssdp_target() {
  // A static rather than a member, because reset_tuning is static and has no guard object to ask.
  // It stays false in a namespace run, where reset_tuning then leaves the SSDP target at its reset
  // value.
  static bool pins = false;
  return pins;
}

void DiscoveryTestGuard::reset_tuning() {
  zubsdk::BridgeDiscoveryTuning::reset();
  if (pins_ssdp_target()) {
    zubsdk::BridgeDiscoveryTuning::set(&zubsdk::BridgeDiscoveryKnobs::ssdp_target, {"127.0.0.1", closed_ssdp_port()});
  }
}

void DiscoveryTestGuard::SetUp() {
  if (!_in_own_network_namespace) {
    zubsdk_lib::Network::set_default_network_interface("127.0.0.1", "entest", zubsdk_lib::NETWORK_INET_TYPE_IPV4);
    pins_ssdp_target() = true;
    zubsdk::BridgeDiscoveryTuning::set(&zubsdk::BridgeDiscoveryKnobs::ssdp_target, {"127.0.0.1", closed_ssdp_port()});
  }
  zubsdk::BridgeDiscoveryConfiguration::set_bridge_discovery_url(closed_discovery_url().c_str());
}

}  // namespace zub_test
