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

namespace zub_test {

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
