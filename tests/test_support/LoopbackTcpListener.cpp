#include "test_support/LoopbackTcpListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zub_test {

namespace {

void listener_require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "LoopbackTcpListener: %s failed\n", what);
    std::abort();
  }
}

// A TCP socket bound to 127.0.0.1 on a free port; sets port.
int bind_loopback(int* port) {
  int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  listener_require(descriptor >= 0, "socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  listener_require(bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0, "bind");
  socklen_t length = sizeof(address);
  listener_require(getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0, "getsockname");
  *port = ntohs(address.sin_port);
  return descriptor;
}

}  // namespace

LoopbackTcpListener::LoopbackTcpListener(Behaviour behaviour)
    : _mode(behaviour == BEHAVIOUR_CLOSE_AT_ONCE ? MODE_CLOSE_AT_ONCE : MODE_STAY_SILENT) {
  start();
}

LoopbackTcpListener::LoopbackTcpListener(StreamScript script) : _mode(MODE_STREAM), _script(std::move(script)) {
  start();
}

void LoopbackTcpListener::start() {
  _listen_descriptor = bind_loopback(&_port);
  listener_require(listen(_listen_descriptor, 16) == 0, "listen");
  listener_require(pipe(_stop_pipe) == 0, "pipe");
  _thread = std::thread(&LoopbackTcpListener::accept_loop, this);
}

LoopbackTcpListener::~LoopbackTcpListener() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stopping = true;
  }
  _stop_requested.notify_all();
  const char byte = 0;
  (void)write(_stop_pipe[1], &byte, 1);
  _thread.join();
  // A stream blocked in a send to a client that reads no more is woken by
  // the shutdown; the descriptors stay open until every stream has ended.
  for (int descriptor : _held) {
    shutdown(descriptor, SHUT_RDWR);
  }
  for (std::thread& stream : _streams) {
    stream.join();
  }
  for (int descriptor : _held) {
    close(descriptor);
  }
  close(_listen_descriptor);
  close(_stop_pipe[0]);
  close(_stop_pipe[1]);
}

std::string LoopbackTcpListener::get_url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_port) + path;
}

bool LoopbackTcpListener::wait_for_connections(size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(_mutex);
  return _accepted_changed.wait_for(lock, timeout, [&] { return _accepted >= count; });
}

bool LoopbackTcpListener::wait_for_streams_ended(size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(_mutex);
  return _accepted_changed.wait_for(lock, timeout, [&] { return _stream_results.size() >= count; });
}

std::vector<LoopbackTcpListener::StreamResult> LoopbackTcpListener::get_stream_results() {
  std::lock_guard<std::mutex> lock(_mutex);
  return _stream_results;
}

int LoopbackTcpListener::closed_port() {
  // One socket per process stays bound, never listening, until the process
  // ends: a connection to the port is refused, and the system gives the port
  // to no other socket meanwhile. A port closed at once could go to another
  // test's server, which would then get the requests meant to be refused.
  static const int PORT = [] {
    int port = -1;
    bind_loopback(&port);
    return port;
  }();
  return PORT;
}

void LoopbackTcpListener::accept_loop() {
  std::vector<pollfd> descriptors = {{_stop_pipe[0], POLLIN, 0}, {_listen_descriptor, POLLIN, 0}};
  for (;;) {
    if (poll(descriptors.data(), descriptors.size(), -1) < 0) {
      continue;
    }
    if (descriptors[0].revents != 0) {
      return;
    }
    for (size_t i = 2; i < descriptors.size(); ++i) {
      if (descriptors[i].revents != 0) {
        // Read and discard whatever the client sends; never answer.
        char buffer[4096];
        if (read(descriptors[i].fd, buffer, sizeof(buffer)) <= 0) {
          descriptors[i].fd = -1;  // the peer is gone: poll no more
        }
      }
    }
    if ((descriptors[1].revents & POLLIN) == 0) {
      continue;
    }
    int connection = accept4(_listen_descriptor, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) {
      continue;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    if (_mode == MODE_CLOSE_AT_ONCE) {
      // A clean end of stream: closing outright with the request unread
      // would reset the connection instead.
      shutdown(connection, SHUT_WR);
    }
    _held.push_back(connection);
    if (_mode == MODE_STREAM) {
      // The stream reads the request itself.
      _streams.emplace_back(&LoopbackTcpListener::stream, this, connection);
    } else {
      descriptors.push_back({connection, POLLIN, 0});
    }
    ++_accepted;
    _accepted_changed.notify_all();
  }
}

namespace {

// Sends what it can of length bytes; answers how many went out before the
// connection failed (the peer hung up, or the listener shut it down).
size_t send_what_goes(int connection, const char* data, size_t length) {
  size_t sent = 0;
  while (sent < length) {
    const ssize_t written = send(connection, data + sent, length - sent, MSG_NOSIGNAL);
    if (written <= 0) {
      if (written < 0 && errno == EINTR) continue;
      break;
    }
    sent += static_cast<size_t>(written);
  }
  return sent;
}

// Reads until the blank line that ends a request head; false when the
// connection ends first. A head is read whole, whatever its size.
bool read_request_head(int connection) {
  std::string received;
  char buffer[4096];
  while (received.find("\r\n\r\n") == std::string::npos) {
    const ssize_t count = read(connection, buffer, sizeof(buffer));
    if (count <= 0) {
      if (count < 0 && errno == EINTR) continue;
      return false;
    }
    received.append(buffer, static_cast<size_t>(count));
  }
  return true;
}

}  // namespace

void LoopbackTcpListener::stream(int connection) {
  StreamResult result;
  bool failed = !read_request_head(connection) ||
                send_what_goes(connection, _script.head.data(), _script.head.size()) != _script.head.size();
  const std::string& piece = _script.piece;
  while (!failed && result.body_bytes_sent < _script.max_body_bytes) {
    const size_t length = std::min(piece.size(), _script.max_body_bytes - result.body_bytes_sent);
    const size_t sent = send_what_goes(connection, piece.data(), length);
    result.body_bytes_sent += sent;
    failed = sent != length;
    if (!failed && _script.pause.count() > 0) {
      std::unique_lock<std::mutex> lock(_mutex);
      failed = _stop_requested.wait_for(lock, _script.pause, [this] { return _stopping; });
    }
  }
  if (!failed) {
    shutdown(connection, SHUT_WR);  // the end of a body that has no declared length
  }
  std::lock_guard<std::mutex> lock(_mutex);
  result.peer_closed = failed && !_stopping;
  _stream_results.push_back(result);
  _accepted_changed.notify_all();
}

}  // namespace zub_test
