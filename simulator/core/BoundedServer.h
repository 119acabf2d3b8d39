// BoundedServer is the HTTP library's plain server with every connection
// served by a loop of its own around the library's request handling, so that
// no client holds a server thread for long and a stop ends every connection
// at once:
// - between requests a connection waits at most the keep-alive time for the
//   next one, and a stop ends that wait at once (the library's own loop
//   sleeps it out, which every stop paid);
// - a request must arrive whole within the exchange time from the moment it
//   begins, and its answer must be taken within the exchange time, however
//   steadily the client trickles (the library bounds only each single read
//   and write, so one byte a second held a thread for ever);
// - stop_connections() shuts every open connection down: reads and writes
//   under way fail at once, and a connection accepted afterwards is closed
//   unserved.
// Requests are read, routed and answered by the library as usual; the time a
// handler takes is not counted.
//
// Threads: connections are served on the server's pool threads;
// stop_connections from any thread.
#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <set>

namespace zubsim {

class BoundedServer : public httplib::Server {
 public:
  struct Limits {
    // How long a connection may wait idle for its next request.
    std::chrono::milliseconds keep_alive{1000};
    // How long a client may send nothing in the middle of a request.
    std::chrono::milliseconds read_timeout{2000};
    // How long a client may take nothing in the middle of an answer.
    std::chrono::milliseconds write_timeout{5000};
    // How long a client may take to send one request, and to take one answer.
    std::chrono::milliseconds exchange{10000};
  };

  explicit BoundedServer(const Limits& limits);

  // Shuts every open connection down and closes each one accepted from now
  // on; the server serves no more requests.
  void stop_connections();

 private:
  // Serves one accepted connection until it ends, then closes it (the
  // library calls it on a pool thread for each connection it accepts).
  bool process_and_close_socket(socket_t sock) override;

  const Limits _limits;
  std::mutex _mutex;      // guards _open and _stopping
  std::set<socket_t> _open;  // connections being served; closed only once out of this set
  bool _stopping = false;
};

}  // namespace zubsim
