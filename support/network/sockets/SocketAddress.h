// A SocketAddress names an IPv4 endpoint: a dotted address text and a port.
// The text is not checked here; operations that use an address report an
// address that is not dotted IPv4 (or a port above 65535) as their failure.
// A plain value type.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zubsdk_lib {

class SocketAddress {
 public:
  SocketAddress() = default;
  SocketAddress(std::string ip, uint32_t port) : _ip(std::move(ip)), _port(port) {}

  const std::string& get_ip() const { return _ip; }
  uint32_t get_port() const { return _port; }

  bool is_ipv4() const { return true; }
  bool is_ipv6() const { return false; }
  int32_t get_protocol() const { return 0; }

 private:
  std::string _ip;
  uint32_t _port = 0;
};

}  // namespace zubsdk_lib
