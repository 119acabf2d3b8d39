// Windows body of the IP scan's default pre-check: it probes nothing and
// passes every address on, so every address of the /24 gets an address
// check (254 checks at once take a few seconds).
#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheck.h"

#include <memory>

#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheckNoop.h"

namespace zubsdk {

std::shared_ptr<BridgeDiscoveryIpscanPreCheck> BridgeDiscoveryIpscanPreCheck::get_instance() {
  return get_or_make_instance([]() -> std::shared_ptr<BridgeDiscoveryIpscanPreCheck> {
    return std::make_shared<BridgeDiscoveryIpscanPreCheckNoop>();
  });
}

}  // namespace zubsdk
