// What an address check learned about one address. A plain value, moved
// between threads by its owner; not synchronised.
#pragma once

#include <string>

namespace zubsdk {

struct BridgeDiscoveryIpCheckResult {
  std::string ip;           // the checked address; empty when it never answered in check_ip
  std::string unique_id;    // the bridge's unique id; empty when none was found
  std::string api_version;  // from the configuration; empty when not learned
  bool reachable = false;   // an answer body was examined
  bool is_bridge = false;   // a non-empty unique id was found
};

}  // namespace zubsdk
