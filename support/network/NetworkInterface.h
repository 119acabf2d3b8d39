// A NetworkInterface is one address of one of the host's network interfaces:
// the system's interface name, the address in text form, its family and the
// interface's up and loopback flags. An interface with several addresses is
// described by several values. A plain value type: copy it freely; a single
// value is not synchronised.
#pragma once

#include <string>

namespace zubsdk_lib {

enum NetworkInetType {
  NETWORK_INET_TYPE_IPV4 = 0,
  NETWORK_INET_TYPE_IPV6 = 1,
};

class NetworkInterface {
 public:
  // Empty name and address, IPv4, down, not loopback.
  NetworkInterface() = default;

  NetworkInterface(std::string ip, NetworkInetType inet_type, std::string name, bool up, bool loopback);

  const std::string& get_name() const { return _name; }
  void set_name(const std::string& name) { _name = name; }

  // Dotted decimal for IPv4, the standard textual form for IPv6.
  const std::string& get_ip() const { return _ip; }
  void set_ip(const std::string& ip) { _ip = ip; }

  NetworkInetType get_inet_type() const { return _inet_type; }
  void set_inet_type(NetworkInetType inet_type) { _inet_type = inet_type; }

  bool is_up() const { return _up; }
  void set_up(bool up) { _up = up; }

  bool is_loopback() const { return _loopback; }
  void set_loopback(bool loopback) { _loopback = loopback; }

  // Whether the address is an IPv4 address of a private or loopback range
  // (10/8, 127/8, 172.16/12, 192.168/16). The address must be exactly four
  // dot-separated groups of one to three digits; groups are not checked
  // against 255, so "10.999.0.1" counts as private. IPv6 is never private.
  bool is_private() const;

 private:
  std::string _name;
  std::string _ip;
  NetworkInetType _inet_type = NETWORK_INET_TYPE_IPV4;
  bool _up = false;
  bool _loopback = false;
};

}  // namespace zubsdk_lib
