/*
 * Hands each address straight to on_reachable without opening a socket; with an empty callback the
 * call does nothing.
 */
#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheckNoop.h"

namespace zubsdk {

void BridgeDiscoveryIpscanPreCheckNoop::filter_reachable_ips(std::vector<std::string> ips,
                                                             const OnReachable& on_reachable) {
  for (const std::string& ip : ips) {
    if (on_reachable) on_reachable(ip);
  }
}

}  // namespace zubsdk
