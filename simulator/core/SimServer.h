// SimServer serves one handler over HTTP on cpp-httplib: it binds an address
// and port, serves on a thread of its own and stops on demand. The simulator
// holds one and installs its dispatcher; nothing else of the simulator knows
// the HTTP library's server.
//
// Threads: start and stop from one owner thread; the handler runs on the
// server's pool threads (any number at once).
#pragma once

#include <httplib.h>

#include <functional>
#include <memory>
#include <string>

#include "simulator/core/ServingThread.h"

namespace zubsim {

class SimServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit SimServer(Handler handler);
  ~SimServer();
  SimServer(const SimServer&) = delete;
  SimServer& operator=(const SimServer&) = delete;

  // Binds address on port (0: a free one) and serves until stop. Returns the
  // bound port, or -1 (with the reason in *error) when it cannot bind.
  int start(const std::string& address, int port, std::string* error);
  // Stops serving and joins the server thread; open connections end.
  void stop();

 private:
  Handler _handler;
  std::unique_ptr<httplib::Server> _server;
  ServingThread _serving;  // declared after the server it serves: stops first
};

}  // namespace zubsim
