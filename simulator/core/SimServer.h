// SimServer serves one handler over HTTP on cpp-httplib: it binds an address
// and port, serves on a thread of its own and stops on demand. It reads each
// request into a SimRequest and writes the SimAnswer the handler gives; the
// simulator installs its dispatcher, and nothing else of the simulator knows
// the HTTP library.
//
// Methods: GET, HEAD, OPTIONS, POST, PUT, PATCH and DELETE are served; any
// other is answered 405 (or, for one the library does not know, 400) with
// its body unread. Every request's body is framed by HTTP/1.1's rules
// whatever its method (see BoundedServer), and never runs as a request.
//
// A request's body is read once, straight into the SimRequest the handler is
// given, after undoing any chunking and its Content-Encoding (gzip, deflate
// or br; another is answered 415), and never grows past MAX_BODY_BYTES: a
// longer one is answered 413 and the handler never sees it. For a multipart
// form the whole form counts, and only its part named "file" is kept, in
// place of the form. GET, HEAD and OPTIONS take no body: one sent with them
// is read to its end and dropped, undecoded (within the same bound).
//
// The bodies of all requests in hand at once hold at most MAX_BODIES_BYTES
// together (see BodyBudget; a body of up to 64 KiB always fits): a request
// whose body finds no room is answered 503 with "Retry-After: 1", unread.
// Any request answered with its body unread ends its connection.
//
// Threads: start and stop from one owner thread; the handler runs on the
// server's pool threads (any number at once).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "simulator/core/BodyBudget.h"
#include "simulator/core/BoundedServer.h"
#include "simulator/core/ServingThread.h"
#include "simulator/core/SimExchange.h"

namespace zubsim {

// How the server treats its clients: the handler threads, and how long a
// connection may idle or take over one request (see BoundedServer).
struct SimServerLimits {
  ServingThreadLimits threads;
  BoundedServer::Limits connections;
};

class SimServer {
 public:
  // The longest body a request may carry, as it arrives after any chunking
  // and decompression are undone.
  static constexpr std::size_t MAX_BODY_BYTES = 16 * 1024 * 1024;
  // What the bodies of all requests in hand may hold together: two of the
  // longest at once.
  static constexpr std::size_t MAX_BODIES_BYTES = 2 * MAX_BODY_BYTES;

  // Takes the request as read (its body, or for a multipart form the part
  // named "file" as its upload) and gives the answer to write.
  using Handler = std::function<SimAnswer(SimRequest request)>;

  explicit SimServer(Handler handler, SimServerLimits limits = SimServerLimits());
  ~SimServer();
  SimServer(const SimServer&) = delete;
  SimServer& operator=(const SimServer&) = delete;

  // Binds address on port (0: a free one) and serves until stop. Returns the
  // bound port, or -1 (with the reason in *error) when it cannot bind.
  int start(const std::string& address, int port, std::string* error);
  // Stops serving and joins the server thread. Idle connections end at
  // once, and with cut_requests those in the middle of a request too;
  // without it each request under way is answered first.
  void stop(bool cut_requests = true);

 private:
  // Reads request's body as its method takes it and answers it.
  void serve(const httplib::Request& request, RequestBody& body, httplib::Response& response);

  Handler _handler;
  const SimServerLimits _limits;
  BodyBudget _budget{MAX_BODIES_BYTES};  // outlives the server, whose requests charge it
  std::unique_ptr<BoundedServer> _server;
  ServingThread _serving;  // declared after the server it serves: stops first
};

}  // namespace zubsim
