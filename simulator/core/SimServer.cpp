#include "simulator/core/SimServer.h"

#include <sys/socket.h>

#include <chrono>
#include <utility>

namespace zubsim {

namespace {

constexpr size_t SERVER_THREADS = 32;
constexpr size_t KEEP_ALIVE_MAX_COUNT = 1000000;
// How long start waits for the server's pool before giving up.
constexpr std::chrono::seconds START_TIMEOUT(120);

}  // namespace

SimServer::SimServer(Handler handler) : _handler(std::move(handler)) {}

SimServer::~SimServer() { stop(); }

int SimServer::start(const std::string& address, int port, std::string* error) {
  stop();
  _server = std::make_unique<httplib::Server>();
  _server->Get(".*", _handler);
  _server->Post(".*", _handler);
  _server->Put(".*", _handler);
  _server->Delete(".*", _handler);
  _server->Patch(".*", _handler);
  _server->Options(".*", _handler);
  // A connection left open by a client holds a pool thread this long at most,
  // which bounds how long stop takes.
  _server->set_keep_alive_timeout(1);
  // Clients reuse their connections for as many requests as they like.
  _server->set_keep_alive_max_count(KEEP_ALIVE_MAX_COUNT);
  // An answer goes out in more than one write: without this, later writes
  // wait for the client's delayed acknowledgement.
  _server->set_tcp_nodelay(true);
  // Bodies beyond this are refused by the server itself.
  _server->set_payload_max_length(16 * 1024 * 1024);
  {
    std::lock_guard<std::mutex> lock(_ready_mutex);
    _threads_ready = false;
  }
  _server->new_task_queue = [this] {
    auto* pool = new httplib::ThreadPool(SERVER_THREADS);
    std::lock_guard<std::mutex> lock(_ready_mutex);
    _threads_ready = true;
    _ready.notify_all();
    return pool;
  };
  int listen_descriptor = -1;
  _server->set_socket_options([&listen_descriptor](socket_t descriptor) {
    httplib::default_socket_options(descriptor);
    listen_descriptor = descriptor;
  });
  int bound = -1;
  if (port > 0) {
    bound = _server->bind_to_port(address, port) ? port : -1;
  } else {
    bound = _server->bind_to_any_port(address);
  }
  if (bound <= 0) {
    if (error != nullptr) *error = "cannot listen on " + address + ":" + std::to_string(port);
    _server.reset();
    return -1;
  }
  // The library listens with a backlog of 5: parallel clients connecting at
  // once would overflow it. Listening again sets a larger one.
  if (listen_descriptor >= 0) ::listen(listen_descriptor, SOMAXCONN);
  _server->set_socket_options(httplib::default_socket_options);
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // A stop before the accept loop runs would be lost: wait for the pool,
  // which the accept loop makes right before it accepts.
  std::unique_lock<std::mutex> lock(_ready_mutex);
  if (!_ready.wait_for(lock, START_TIMEOUT, [this] { return _threads_ready; })) {
    lock.unlock();
    stop();
    if (error != nullptr) *error = "the server did not start in time";
    return -1;
  }
  return bound;
}

void SimServer::stop() {
  if (_thread.joinable()) {
    _server->stop();
    _thread.join();
  }
  _server.reset();
}

}  // namespace zubsim
