#include "test_support/discovery/ListeningPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zub_test {

ListeningPort::ListeningPort(const std::string& address, int port) {
  _descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (_descriptor < 0) return;
  const int on = 1;
  setsockopt(_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t length = sizeof(local);
  if (inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 ||
      ::bind(_descriptor, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 ||
      ::listen(_descriptor, 64) != 0 ||
      getsockname(_descriptor, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
    return;
  }
  _port = ntohs(local.sin_port);
}

ListeningPort::~ListeningPort() {
  if (_descriptor >= 0) ::close(_descriptor);
}

}  // namespace zub_test
