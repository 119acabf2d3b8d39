#include "test_support/LoopbackTcpListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace zub_test {

namespace {

void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "LoopbackTcpListener: %s failed\n", what);
    std::abort();
  }
}

// A TCP socket bound to 127.0.0.1 on a free port; sets port.
int bind_loopback(int* port) {
  int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  require(descriptor >= 0, "socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  require(bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0, "bind");
  socklen_t length = sizeof(address);
  require(getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0, "getsockname");
  *port = ntohs(address.sin_port);
  return descriptor;
}

}  // namespace

LoopbackTcpListener::LoopbackTcpListener(Behaviour behaviour) : _behaviour(behaviour) {
  _listen_descriptor = bind_loopback(&_port);
  require(listen(_listen_descriptor, 16) == 0, "listen");
  require(pipe(_stop_pipe) == 0, "pipe");
  _thread = std::thread(&LoopbackTcpListener::accept_loop, this);
}

LoopbackTcpListener::~LoopbackTcpListener() {
  const char byte = 0;
  (void)write(_stop_pipe[1], &byte, 1);
  _thread.join();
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

int LoopbackTcpListener::closed_port() {
  int port = -1;
  close(bind_loopback(&port));
  return port;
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
    if (_behaviour == BEHAVIOUR_CLOSE_AT_ONCE) {
      // A clean end of stream: closing outright with the request unread
      // would reset the connection instead.
      shutdown(connection, SHUT_WR);
    }
    _held.push_back(connection);
    descriptors.push_back({connection, POLLIN, 0});
    ++_accepted;
    _accepted_changed.notify_all();
  }
}

}  // namespace zub_test
