// POSIX body of Network: lists interface addresses with getifaddrs.
#include "support/network/Network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>

#include "support/logging/Log.h"

namespace zubsdk_lib {

// Guards the two members below, which set_default_network_interface writes together and
// get_network_interfaces reads together.
std::mutex Network::_default_mutex;
NetworkInterface Network::_default_network_interface;
bool Network::_default_network_interface_set = false;

namespace {

void log_network_debug(const std::string& message) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK << message << log::endl;
}

// Lets unique_ptr release the whole list with freeifaddrs, which frees every entry from the head.
struct IfAddrsDeleter {
  void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

// The entry's address in text form with its family, or false for entries
// without an address or of another family (link-level ones, for example).
bool address_text(const ifaddrs& entry, std::string& ip, NetworkInetType& inet_type) {
  if (entry.ifa_addr == nullptr) {
    return false;
  }
  // Sized for the longest IPv6 text, so an IPv4 address fits as well.
  char text[INET6_ADDRSTRLEN] = {};
  const void* address = nullptr;
  // The family tells which sockaddr type the entry really has, and so which cast is valid.
  switch (entry.ifa_addr->sa_family) {
    case AF_INET:
      address = &reinterpret_cast<const sockaddr_in*>(entry.ifa_addr)->sin_addr;
      inet_type = NETWORK_INET_TYPE_IPV4;
      break;
    case AF_INET6:
      address = &reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr)->sin6_addr;
      inet_type = NETWORK_INET_TYPE_IPV6;
      break;
    default:
      return false;
  }
  if (inet_ntop(entry.ifa_addr->sa_family, address, text, sizeof(text)) == nullptr) {
    return false;
  }
  ip = text;
  return true;
}

}  // namespace

// Answers just the default interface once one is set, without asking the system. A failed system
// query gives an empty list, the same as finding no address.
Vector<NetworkInterface> Network::get_network_interfaces() {
  log_network_debug("Network: get all network interfaces");
  Vector<NetworkInterface> result;
  {
    // The block releases the lock before the slower system query.
    std::lock_guard<std::mutex> lock(_default_mutex);
    if (_default_network_interface_set) {
      result.push_back(_default_network_interface);
      return result;
    }
  }

  ifaddrs* raw_list = nullptr;
  if (getifaddrs(&raw_list) != 0) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
             << "Network: error retrieving network interfaces" << log::endl;
    return result;
  }
  // Owns the list from here on, so it is freed on every way out; the entries must not be used
  // after that.
  std::unique_ptr<ifaddrs, IfAddrsDeleter> list(raw_list);

  log_network_debug("Network: network interfaces retrieved; check for results");
  for (const ifaddrs* entry = list.get(); entry != nullptr; entry = entry->ifa_next) {
    const std::string name = entry->ifa_name != nullptr ? entry->ifa_name : "";
    log_network_debug("Network: interface found, name: " + name);
    std::string ip;
    // Only a starting value: address_text sets it whenever it returns true.
    NetworkInetType inet_type = NETWORK_INET_TYPE_IPV4;
    if (!address_text(*entry, ip, inet_type)) {
      continue;
    }
    log_network_debug("Network: network interface found, ip: " + ip + ", name: " + name);
    // One result per address, not per interface: an interface with one IPv4 and two IPv6 addresses
    // appears three times under the same name. Interfaces that are down or loopback are listed
    // too, told apart by the two flags.
    result.push_back(NetworkInterface(ip, inet_type, name, (entry->ifa_flags & IFF_UP) != 0,
                                      (entry->ifa_flags & IFF_LOOPBACK) != 0));
  }
  return result;
}

// Replaces any earlier default. The values are stored as given, without checking that such an
// interface exists, and it is marked as up and not loopback.
void Network::set_default_network_interface(const std::string& ip, const std::string& name,
                                            NetworkInetType inet_type) {
  std::lock_guard<std::mutex> lock(_default_mutex);
  _default_network_interface = NetworkInterface(ip, inet_type, name, true, false);
  _default_network_interface_set = true;
}

}  // namespace zubsdk_lib
