// A pre-check that probes nothing: every address is passed on, so each one
// gets an address check. The default of builds that cannot probe; tests use
// it to run the IP scan without probes.
//
// Threads: as BridgeDiscoveryIpscanPreCheck; keeps no state.
#pragma once

#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheck.h"

namespace zubsdk {

class BridgeDiscoveryIpscanPreCheckNoop : public BridgeDiscoveryIpscanPreCheck {
 public:
  // Calls on_reachable for every address, in list order.
  void filter_reachable_ips(std::vector<std::string> ips, const OnReachable& on_reachable) override;
};

}  // namespace zubsdk
