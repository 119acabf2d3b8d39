#include "simulator/core/ServingThread.h"

#include <sys/socket.h>

#include <chrono>

namespace zubsim {

namespace {

constexpr size_t KEEP_ALIVE_MAX_COUNT = 1000000;
// How long start waits for the server to serve before giving up.
constexpr std::chrono::seconds START_TIMEOUT(120);

}  // namespace

ServingThread::~ServingThread() { stop(); }

int ServingThread::start(httplib::Server& server, const std::string& address, int port, std::string* error) {
  stop();
  // A connection left open by a client holds a server thread this long at
  // most, which bounds how long stop() can take.
  server.set_keep_alive_timeout(1);
  // A client keeps its connection for as many requests as it likes; the
  // library's default closes it after 5, which a client reusing connections
  // would meet as a closed connection now and then.
  server.set_keep_alive_max_count(KEEP_ALIVE_MAX_COUNT);
  // An answer goes out in more than one write; with Nagle's algorithm the
  // later writes wait for the client's delayed acknowledgement (about 40 ms
  // on loopback), which every request would pay.
  server.set_tcp_nodelay(true);
  // The server makes its threads before it accepts the first connection,
  // which in a sanitized build on a busy machine takes seconds: start waits
  // for them, so that a client's first request does not spend its own
  // time-outs on them.
  {
    std::lock_guard<std::mutex> lock(_ready_mutex);
    _threads_ready = false;
  }
  server.new_task_queue = [this] {
    auto* pool = new httplib::ThreadPool(SERVER_THREADS);
    std::lock_guard<std::mutex> lock(_ready_mutex);
    _threads_ready = true;
    _ready.notify_all();
    return pool;
  };
  int listen_descriptor = -1;
  server.set_socket_options([&listen_descriptor](socket_t descriptor) {
    httplib::default_socket_options(descriptor);
    listen_descriptor = descriptor;
  });
  const int bound = port > 0 ? (server.bind_to_port(address, port) ? port : -1) : server.bind_to_any_port(address);
  server.set_socket_options(httplib::default_socket_options);
  if (bound <= 0) {
    if (error != nullptr) *error = "cannot listen on " + address + ":" + std::to_string(port);
    return -1;
  }
  // The library listens with a backlog of 5: parallel clients connecting at
  // once would overflow it and wait a second for their retry. Listening again
  // sets a larger one.
  if (listen_descriptor < 0 || ::listen(listen_descriptor, SOMAXCONN) != 0) {
    if (error != nullptr) *error = "cannot enlarge the listen backlog";
    server.stop();
    return -1;
  }
  _server = &server;
  _thread = std::thread([&server] { server.listen_after_bind(); });
  // A stop before the accept loop runs would be lost; connections made
  // meanwhile already wait in the listen backlog. The accept loop follows
  // right after the threads are made.
  std::unique_lock<std::mutex> lock(_ready_mutex);
  if (!_ready.wait_for(lock, START_TIMEOUT, [this] { return _threads_ready; })) {
    lock.unlock();
    stop();
    if (error != nullptr) *error = "the server did not start in time";
    return -1;
  }
  return bound;
}

void ServingThread::stop() {
  if (_thread.joinable()) {
    _server->stop();
    _thread.join();
  }
  _server = nullptr;
}

}  // namespace zubsim
