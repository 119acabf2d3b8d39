// A plain POSIX UDP socket on 127.0.0.1 that plays the far end in socket
// tests: it learns the address of whoever wrote to it last and can answer.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zub_test {

class LoopbackPeer {
 public:
  // Binds to 127.0.0.1 and the given port (0: a port of the system's choice).
  explicit LoopbackPeer(uint16_t port = 0) {
    _descriptor = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (_descriptor < 0 || bind(_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("LoopbackPeer: cannot bind");
    }
    _port = ntohs(address.sin_port);
  }
  ~LoopbackPeer() { close(_descriptor); }
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  uint16_t port() const { return _port; }

  // The next datagram, or "<timeout>" when none arrives within timeout_ms.
  std::string receive(int timeout_ms = 5000) {
    pollfd entry{_descriptor, POLLIN, 0};
    if (poll(&entry, 1, timeout_ms) <= 0) {
      return "<timeout>";
    }
    char bytes[65536];
    socklen_t length = sizeof(_last_source);
    const ssize_t count =
        recvfrom(_descriptor, bytes, sizeof(bytes), 0, reinterpret_cast<sockaddr*>(&_last_source), &length);
    return count < 0 ? "<error>" : std::string(bytes, static_cast<size_t>(count));
  }

  // Sends data to the source of the last datagram received.
  void reply(const std::string& data) {
    sendto(_descriptor, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&_last_source),
           sizeof(_last_source));
  }

 private:
  int _descriptor = -1;
  uint16_t _port = 0;
  sockaddr_in _last_source{};
};

}  // namespace zub_test
