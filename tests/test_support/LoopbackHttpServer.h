// An HTTP or HTTPS server on 127.0.0.1 for tests, on cpp-httplib. Register
// handlers on get_server() before start(); start() binds a free port and
// returns once the server accepts. The destructor stops the server and joins
// its thread; destroy the clients that talk to it first, so that no kept-alive
// connection delays the stop.
//
//   LoopbackHttpServer server;                       // plain HTTP
//   server.get_server().Get("/x", [](const httplib::Request&, httplib::Response& res) {
//     res.set_content("hello", "text/plain");
//   });
//   server.start();
//   std::string url = server.get_url("/x");           // "http://127.0.0.1:<port>/x"
//
//   LoopbackHttpServer https(authority.issue_server_certificate());   // HTTPS
//
// The server listens with a large backlog, so parallel clients connecting at
// once are all accepted at once, and keeps a connection alive for any number
// of requests.
//
// Handlers run on the server's own threads (32 of them; a connection kept
// alive holds one for up to a second after its last request).
#pragma once

#include <httplib.h>

#include <memory>
#include <string>

#include "simulator/core/ServingThread.h"
#include "test_support/TestCertificateAuthority.h"

namespace zub_test {

class LoopbackHttpServer {
 public:
  // A plain HTTP server.
  LoopbackHttpServer();
  // An HTTPS server presenting certificate.
  explicit LoopbackHttpServer(const TestServerCertificate& certificate);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  httplib::Server& get_server() { return *_server; }
  // The TLS context of an HTTPS server, to restrict versions or suites before
  // start(); null for a plain server.
  SSL_CTX* get_ssl_context();

  // Binds 127.0.0.1 on a free port (or on port, when given, e.g. the port of
  // a server stopped before) and serves on a thread of its own. Aborts the
  // test process when the server cannot start.
  void start(int port = 0);
  // Stops serving and joins the server thread; the destructor calls it.
  void stop();

  int get_port() const { return _port; }
  // "http://127.0.0.1:<port>" (or "https://...") followed by path.
  std::string get_url(const std::string& path) const;

 private:
  std::unique_ptr<httplib::Server> _server;
  bool _tls = false;
  int _port = -1;
  zubsim::ServingThread _serving;  // declared after the server it serves: stops first
};

}  // namespace zub_test
