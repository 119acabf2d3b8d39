/*
 * Provides listening sockets for port scans and finds ports on which a loopback scan will meet no
 * stranger. port_alone_on_loopback opens a short-lived ListeningPort to get a free number, then
 * looks for other listeners on it in the kernel's socket tables. Those tables are text with
 * hexadecimal fields, which each_listener filters by state and port before handing on the address.
 */
#include "test_support/discovery/ListeningPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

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
  // The steps run in order and the first failure ends the chain. _port then stays -1, while the
  // destructor still closes the descriptor.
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

namespace {

constexpr char LISTEN_STATE[] = "0A";

// Calls on_listener(address) with the hexadecimal local address of each
// socket in the table that listens on port.
template <typename Visit>
void each_listener(const char* table, int port, Visit on_listener) {
  std::ifstream file(table);
  std::string line;
  std::getline(file, line);  // the heading
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state;
    if (!(fields >> slot >> local >> remote >> state) || state != LISTEN_STATE) continue;
    const std::string::size_type colon = local.find(':');
    if (colon == std::string::npos) continue;
    unsigned int listening_port = 0;
    // The port is in hexadecimal: the local field 0100007F:1F90 gives 0x1F90, which is 8080.
    if (std::sscanf(local.c_str() + colon + 1, "%x", &listening_port) == 1 &&
        static_cast<int>(listening_port) == port) {
      on_listener(local.substr(0, colon));
    }
  }
}

}  // namespace

bool another_listens_on_loopback_port(int port, const std::vector<std::string>& owned) {
  bool found = false;
  each_listener("/proc/net/tcp", port, [&](const std::string& hex) {
    // The address as the kernel holds it, printed as one host-order word.
    in_addr address{};
    unsigned int word = 0;
    if (std::sscanf(hex.c_str(), "%x", &word) != 1) return;
    address.s_addr = word;
    char text[INET_ADDRSTRLEN] = "";
    if (inet_ntop(AF_INET, &address, text, sizeof(text)) == nullptr) return;
    const bool loopback = (ntohl(address.s_addr) >> 24) == 127;
    const bool any = address.s_addr == htonl(INADDR_ANY);
    if ((loopback || any) && std::find(owned.begin(), owned.end(), text) == owned.end()) found = true;
  });
  each_listener("/proc/net/tcp6", port, [&](const std::string& hex) {
    // Every IPv6 address also takes IPv4 connections (unless IPV6_V6ONLY).
    if (hex.find_first_not_of('0') == std::string::npos) found = true;
  });
  return found;
}

int port_alone_on_loopback(const std::string& address) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    // Port 0 lets the system choose. The probe itself shows up in the table while it is checked,
    // which is why address is passed as owned.
    const ListeningPort probe(address, 0);
    if (probe.get_port() > 0 && !another_listens_on_loopback_port(probe.get_port(), {address})) {
      return probe.get_port();
    }
  }
  return -1;
}

}  // namespace zub_test
