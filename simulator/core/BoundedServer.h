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
// - a request's head (its request line and header fields) may hold at most
//   head_bytes, and the whole request as sent (head, body and any chunk
//   framing) at most request_bytes; past either the read fails (the library
//   answers 400 where it still can) and the connection ends. The library
//   keeps every header field and grows a line it reads without bound, so
//   without them one request could fill memory for as long as its exchange
//   time lasts;
// - stop_connections() shuts every idle connection down at once, and with
//   cut_requests every other one too (reads and writes under way fail at
//   once); without it a request under way is answered first. Either way a
//   connection ends before its next request, and one accepted afterwards is
//   closed unserved.
// Requests are read, routed and answered by the library as usual; the time a
// handler takes is not counted.
//
// Threads: connections are served on the server's pool threads;
// stop_connections from any thread.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>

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
    // How much a request's head may hold, and the whole request as sent.
    std::size_t head_bytes = 64 * 1024;
    std::size_t request_bytes = 32 * 1024 * 1024;
  };

  explicit BoundedServer(const Limits& limits);

  // Ends every connection (those with a request under way at once only with
  // cut_requests, else after its answer) and closes each one accepted from
  // now on; the server serves no more requests.
  void stop_connections(bool cut_requests);

  // Called by a handler: the connection it runs on ends once the answer is
  // written (for a request whose body was left unread).
  static void close_after_answer();

 private:
  // Serves one accepted connection until it ends, then closes it (the
  // library calls it on a pool thread for each connection it accepts).
  bool process_and_close_socket(socket_t sock) override;
  // A request begins on sock: false (and nothing marked) when stopping.
  bool begin_request(socket_t sock);
  // The request on sock is answered: false when stopping.
  bool end_request(socket_t sock);

  const Limits _limits;
  std::mutex _mutex;  // guards _open and _stopping
  // The connections being served, each with whether a request is under way
  // on it; a connection is closed only once out of this map.
  std::map<socket_t, bool> _open;
  bool _stopping = false;
};

}  // namespace zubsim
