// POSIX hosts name their LAN interfaces en0 and en1 (BSD, macOS), enp3s0 or
// eno1 (Linux, predictable names), or eth0, wlan0 and wlp2s0 (Linux).
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"

namespace zubsdk {

bool BridgeDiscoveryMethodUtil::is_candidate_interface_name(const std::string& name) {
  return name.find("en") != std::string::npos || name.rfind("eth", 0) == 0 || name.rfind("wl", 0) == 0;
}

}  // namespace zubsdk
