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
// - every request, whatever its method, goes to the one handler with its
//   body framed as HTTP/1.1 frames it (see RequestBody), never read by the
//   library: the library reads a body for some methods only, and for those
//   in ways of its own (a chunked DELETE not at all), so a body's bytes ran
//   as requests of their own. A connection carries a next request only once
//   the body before it was read to its end; a request answered with its
//   body unread or unfindable (broken framing, or a head the library itself
//   refused) is answered with "Connection: close", and its connection ends
//   once the client stops sending (what it still sends is read and dropped,
//   within the request's limits: closing with input unread resets the
//   connection, and a client still sending would lose the answer);
// - stop_connections() shuts every idle connection down at once, and with
//   cut_requests every other one too (reads and writes under way fail at
//   once); without it a request under way is answered first. Either way a
//   connection ends before its next request, and one accepted afterwards is
//   closed unserved.
// The library parses each request's head and writes each answer; the time a
// handler takes is not counted. Serve through the handler given at
// construction only: routes registered with the library (Get, Post, ...)
// are never reached, and its pre- and post-routing handlers are the
// server's own.
//
// Threads: connections are served on the server's pool threads, and the
// handler runs on the thread of its request's connection; stop_connections
// from any thread.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>

#include "simulator/core/RequestBody.h"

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

  // Answers request into response, reading its body (if it wants it)
  // through body. A request whose framing is broken is answered 400 without
  // reaching it.
  using Handler = std::function<void(const httplib::Request& request, RequestBody& body, httplib::Response& response)>;

  BoundedServer(const Limits& limits, Handler handler);

  // Ends every connection (those with a request under way at once only with
  // cut_requests, else after its answer) and closes each one accepted from
  // now on; the server serves no more requests.
  void stop_connections(bool cut_requests);

 private:
  // Serves one accepted connection until it ends, then closes it (the
  // library calls it on a pool thread for each connection it accepts).
  bool process_and_close_socket(socket_t sock) override;
  // A request begins on sock: false (and nothing marked) when stopping.
  bool begin_request(socket_t sock);
  // The request on sock is answered: false when stopping.
  bool end_request(socket_t sock);

  const Limits _limits;
  const Handler _handler;
  std::mutex _mutex;  // guards _open and _stopping
  // The connections being served, each with whether a request is under way
  // on it; a connection is closed only once out of this map.
  std::map<socket_t, bool> _open;
  bool _stopping = false;
};

}  // namespace zubsim
