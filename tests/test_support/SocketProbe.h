// What the kernel holds for a UDP socket of this process's network
// namespace, as /proc/net/udp reports it: for tests that must know that a
// socket's owner has read what was sent to it (nothing can signal that
// moment). Linux only, as the tests are.
//
//   ASSERT_TRUE(zub_test::wait_until([&] { return zub_test::udp_receive_queue(port) == 0; }));
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace zub_test {

// The bytes waiting in the receive queue of the IPv4 UDP socket bound to
// local_port (on any address); -1 when no such socket is listed.
inline long udp_receive_queue(uint16_t local_port) {
  std::ifstream table("/proc/net/udp");
  std::string line;
  std::getline(table, line);  // the heading
  while (std::getline(table, line)) {
    // "  sl: <address>:<port> <remote>:<port> st <tx queue>:<rx queue> ...", hexadecimal.
    unsigned address = 0;
    unsigned port = 0;
    unsigned long transmit = 0;
    unsigned long receive = 0;
    if (std::sscanf(line.c_str(), " %*u: %x:%x %*x:%*x %*x %lx:%lx", &address, &port, &transmit, &receive) == 4 &&
        port == local_port) {
      return static_cast<long>(receive);
    }
  }
  return -1;
}

}  // namespace zub_test
