// Network lists the host's network interface addresses, which bridge
// discovery uses to pick the local network to search. Embedding code may
// replace the list, for good, by one interface of its own choosing (for
// example where the platform cannot list interfaces, or to pin discovery to
// one network).
//
// The listing is platform code: each build links one body of these
// declarations (the POSIX one reads getifaddrs). Every operation may be
// called from any thread.
#pragma once

#include <mutex>

#include "support/network/NetworkInterface.h"
#include "support/std/Vector.h"

namespace zubsdk_lib {

class Network {
 public:
  Network() = delete;

  // The host's interface addresses, one entry per address (IPv4 and IPv6;
  // link-level entries are left out), in the system's order. Once a default
  // interface was set, a list holding only that interface. Never fails: when
  // the system list cannot be read, the error is logged and the list is empty.
  static Vector<NetworkInterface> get_network_interfaces();

  // From now on, and for the rest of the process, get_network_interfaces
  // answers only this interface, up and not loopback. A later call replaces
  // the interface; nothing clears the override.
  static void set_default_network_interface(const std::string& ip, const std::string& name,
                                            NetworkInetType inet_type);

 private:
  static std::mutex _default_mutex;  // guards the two members below
  static NetworkInterface _default_network_interface;
  static bool _default_network_interface_set;
};

}  // namespace zubsdk_lib
