/*
 * Accepts connections on a loopback port, one at a time on a single thread, and logs the first
 * line of what each client sent. accept_loop sleeps in poll on both the listening socket and a
 * pipe, and the destructor writes to the pipe to end it. serve reads the head, answers, then
 * records the line and wakes waiters.
 */
#include "test_support/discovery/ProxyRecorder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace zub_test {

namespace {

// Content-Length must match the body: "not found" is 9 bytes. The terminating null of the array is
// not sent.
constexpr char PROXY_RECORDER_ANSWER[] =
    "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";

[[noreturn]] void proxy_recorder_fail(const char* what) {
  std::perror(what);
  std::abort();
}

}  // namespace

ProxyRecorder::ProxyRecorder() {
  _listen_descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
  if (_listen_descriptor < 0) proxy_recorder_fail("ProxyRecorder socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (::bind(_listen_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    proxy_recorder_fail("ProxyRecorder bind");
  }
  if (::listen(_listen_descriptor, 16) != 0) proxy_recorder_fail("ProxyRecorder listen");
  socklen_t length = sizeof(address);
  ::getsockname(_listen_descriptor, reinterpret_cast<sockaddr*>(&address), &length);
  _port = ntohs(address.sin_port);
  // Must exist before the thread starts, since accept_loop polls its read end from the first
  // round.
  if (::pipe(_stop_pipe) != 0) proxy_recorder_fail("ProxyRecorder pipe");
  _thread = std::thread([this] { accept_loop(); });
}

ProxyRecorder::~ProxyRecorder() {
  const char byte = 0;
  (void)!::write(_stop_pipe[1], &byte, 1);
  // Joined before the descriptors are closed, because the thread still uses them. A connection
  // being served is finished first, so this can wait on a slow client.
  _thread.join();
  ::close(_listen_descriptor);
  ::close(_stop_pipe[0]);
  ::close(_stop_pipe[1]);
}

std::vector<std::string> ProxyRecorder::request_lines() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _lines;
}

bool ProxyRecorder::wait_for_requests(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_mutex);
  return _changed.wait_for(lock, timeout, [&] { return _lines.size() >= count; });
}

void ProxyRecorder::accept_loop() {
  for (;;) {
    pollfd descriptors[2] = {{_listen_descriptor, POLLIN, 0}, {_stop_pipe[0], POLLIN, 0}};
    if (::poll(descriptors, 2, -1) < 0) continue;
    // Tested before the listening socket, so a stop wins over a connection that is ready at the
    // same moment.
    if (descriptors[1].revents != 0) return;
    if ((descriptors[0].revents & POLLIN) == 0) continue;
    const int connection = ::accept(_listen_descriptor, nullptr, nullptr);
    if (connection < 0) continue;
    serve(connection);
    ::close(connection);
  }
}

// Reads up to the end of the request head (the requests here have no body),
// at most 5 s per read.
void ProxyRecorder::serve(int connection) {
  std::string head;
  char buffer[1024];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    pollfd descriptor = {connection, POLLIN, 0};
    // A time-out, an error or an early close ends the exchange with no answer and no recorded
    // line.
    if (::poll(&descriptor, 1, 5000) <= 0) return;
    const ssize_t received = ::recv(connection, buffer, sizeof(buffer), 0);
    if (received <= 0) return;
    head.append(buffer, static_cast<size_t>(received));
  }
  (void)!::send(connection, PROXY_RECORDER_ANSWER, sizeof(PROXY_RECORDER_ANSWER) - 1, MSG_NOSIGNAL);
  {
    // Recorded after the answer was sent, so a client may have its reply before the line appears;
    // wait_for_requests bridges that gap.
    std::lock_guard<std::mutex> lock(_mutex);
    _lines.push_back(head.substr(0, head.find("\r\n")));
  }
  _changed.notify_all();
}

}  // namespace zub_test
