// A TCP port that listens and never accepts: a connect to it completes
// (the system's backlog takes it) and nothing is ever answered. For the IP
// scan's port probes, which only look at whether a connect completes.
//
//   zub_test::ListeningPort port("127.0.0.2", 0);         // a free port
//   zub_test::ListeningPort other("127.0.0.3", port.get_port());
//
// Threads: none of its own; not synchronised.
#pragma once

#include <string>
#include <vector>

namespace zub_test {

// Whether a socket of someone else listens on port where a connect to a
// loopback address other than owned would reach it: on another 127.x.y.z,
// on every IPv4 address, or on every IPv6 one. A test that scans the loopback
// subnet on port would find that stranger (another test process, say), so it
// picks another port. Reads /proc/net/tcp and /proc/net/tcp6; false when they
// cannot be read.
bool another_listens_on_loopback_port(int port, const std::vector<std::string>& owned);

// A port number that is free on address and on which nothing listens at
// another loopback address, for a test that scans the loopback subnet on it;
// -1 when 20 tries found none. Nothing holds it once this returns.
int port_alone_on_loopback(const std::string& address);

class ListeningPort {
 public:
  // Binds address on port (0: a free one) and listens; get_port() is -1
  // when that failed.
  ListeningPort(const std::string& address, int port);
  ~ListeningPort();
  ListeningPort(const ListeningPort&) = delete;
  ListeningPort& operator=(const ListeningPort&) = delete;

  int get_port() const { return _port; }

 private:
  int _descriptor = -1;
  int _port = -1;
};

}  // namespace zub_test
