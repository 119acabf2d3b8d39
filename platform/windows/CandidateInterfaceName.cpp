// Windows names an interface by its adapter's description ("Gigabit Network
// Connection", "Wireless Network Adapter"), which follows none of the POSIX
// naming patterns. Every adapter Network lists is a candidate: the list
// already holds only adapters with a default gateway.
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"

namespace zubsdk {

bool BridgeDiscoveryMethodUtil::is_candidate_interface_name(const std::string& /*name*/) { return true; }

}  // namespace zubsdk
