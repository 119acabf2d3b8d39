// The helpers the discovery methods share: the choice of the network
// interface to search from, the /24 address list, the unique id of a MAC
// address, the two answer parsers and the blocking address check of the IP
// scan. All static; no state of their own.
//
// Threads: any. check_ip blocks its caller (never call it on an HTTP
// delivery thread); the others return at once.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryIpCheckResult.h"
#include "support/network/NetworkInterface.h"
#include "support/std/Vector.h"

namespace zubsdk {

class BridgeDiscoveryMethodUtil {
 public:
  BridgeDiscoveryMethodUtil() = delete;

  // Whether an interface of this name may be a LAN interface: on POSIX
  // hosts a name containing "en" (en0, enp3s0, ven1) or beginning with
  // "eth" or "wl" (eth0, wlan0, wlp2s0). Platform code: each build links
  // one body.
  static bool is_candidate_interface_name(const std::string& name);

  // The interface to search from, among those of
  // zubsdk_lib::Network::get_network_interfaces: see the overload.
  static std::unique_ptr<zubsdk_lib::NetworkInterface> get_first_private_network_interface();
  // The first of interfaces that is IPv4, up, not a loopback, has a
  // candidate name and a private address; else the first such one with any
  // address; else null. A copy the caller owns.
  static std::unique_ptr<zubsdk_lib::NetworkInterface> get_first_private_network_interface(
      const zubsdk_lib::Vector<zubsdk_lib::NetworkInterface>& interfaces);

  // For each address, prefix.1 to prefix.254 in ascending order, where the
  // prefix runs up to and including its last "."; an address without "."
  // adds nothing.
  static std::vector<std::string> list_ips_from_subnets(const std::vector<std::string>& ips);

  // The MAC address without its ":"; when 12 characters remain, upper-cased
  // with "FFFE" inserted after the sixth (16 characters), else as it is.
  static std::string get_unique_bridge_id_from_mac(const std::string& mac);

  // Reads a bridge's public configuration (JSON): the id is "bridgeid"
  // upper-cased, else the id of "mac", else none; with an id, the API
  // version is "apiversion". reachable is set, is_bridge when an id was found.
  static BridgeDiscoveryIpCheckResult parse_bridge_config_result(const std::string& ip, const std::string& body);
  // Reads a bridge's device description: the id is that of the serial number
  // found by bridge_discovery_const::IPCHECK_HTTP_RESPONSE_REGEX. reachable
  // is set, is_bridge when it matched; the API version stays empty.
  static BridgeDiscoveryIpCheckResult parse_bridge_description_result(const std::string& ip,
                                                                      const std::string& body);

  // Asks ip for its public configuration and, when the answer holds no id,
  // for its device description. Blocks until both are answered or failed;
  // stop (borrowed, may be null) is looked at once a second and before the
  // description request: once set, the check ends within a second with what
  // it has. An address that never answered gives an empty result.
  static BridgeDiscoveryIpCheckResult check_ip(const std::string& ip, const std::atomic<bool>* stop);

  // "http://" + ip + path, with ":port" after ip when the check port is not 80.
  static std::string ip_check_url(const std::string& ip, const std::string& path);
};

}  // namespace zubsdk
