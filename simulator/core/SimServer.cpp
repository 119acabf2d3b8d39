#include "simulator/core/SimServer.h"

#include <utility>

namespace zubsim {

SimServer::SimServer(Handler handler, SimServerLimits limits) : _handler(std::move(handler)), _limits(limits) {}

SimServer::~SimServer() { stop(); }

int SimServer::start(const std::string& address, int port, std::string* error) {
  stop();
  _server = std::make_unique<BoundedServer>(_limits.connections);
  // A request with neither a length nor a chunked body has no body. The
  // library would read one until the client closes and answer 400 when its
  // read times out, which is what a plain `curl -X POST` of a control met:
  // such a request is answered here, before any body is read.
  _server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    if (request.has_header("Content-Length") || request.has_header("Transfer-Encoding")) {
      return httplib::Server::HandlerResponse::Unhandled;
    }
    _handler(request, response);
    return httplib::Server::HandlerResponse::Handled;
  });
  _server->Get(".*", _handler);
  _server->Post(".*", _handler);
  _server->Put(".*", _handler);
  _server->Delete(".*", _handler);
  _server->Patch(".*", _handler);
  _server->Options(".*", _handler);
  // Bodies beyond this are refused by the server itself.
  _server->set_payload_max_length(16 * 1024 * 1024);
  const int bound = _serving.start(*_server, address, port, error, ServingThread::READ_TIMEOUT_SECONDS, _limits.threads);
  if (bound < 0) {
    _server.reset();
  }
  return bound;
}

void SimServer::stop(bool cut_requests) {
  // Before the server stops accepting: a connection it accepts meanwhile is
  // closed unserved.
  if (_server != nullptr) _server->stop_connections(cut_requests);
  _serving.stop();
  _server.reset();
}

}  // namespace zubsim
