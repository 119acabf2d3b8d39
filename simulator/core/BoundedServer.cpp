#include "simulator/core/BoundedServer.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace zubsim {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The library's view of one connection, with the exchange deadlines kept
// here. Reads are buffered: the library reads a request line and its header
// one byte at a time.
class ConnectionStream : public httplib::Stream {
 public:
  ConnectionStream(socket_t socket, const BoundedServer::Limits& limits) : _socket(socket), _limits(limits) {}

  // Waits up to timeout for the next request to begin; false when none
  // comes (or the connection is shut down, which the read then finds).
  bool wait_for_request(milliseconds timeout) const {
    return buffered() > 0 || ready(POLLIN, timeout, std::nullopt);
  }

  // A request begins: it must be read whole within the exchange time, and
  // within the sizes of the limits.
  void begin_exchange() {
    _read_deadline = Clock::now() + _limits.exchange;
    _write_deadline.reset();
    _request_bytes = 0;
    _head_bytes = 0;
    _head_end_matched = 0;
    _body_finished = false;
  }

  // The request's body was read to its end (else the connection ends after
  // the answer: what is left of the body must not be read as a request).
  void body_finished() { _body_finished = true; }
  bool carries_next_request() const { return _body_finished && !_expired && !_overlong; }

  bool is_readable() const override { return buffered() > 0 || ready(POLLIN, _limits.read_timeout, _read_deadline); }

  bool is_writable() const override { return ready(POLLOUT, _limits.write_timeout, _write_deadline); }

  ssize_t read(char* ptr, size_t size) override {
    if (_overlong) return -1;
    if (buffered() == 0) {
      if (size >= _buffer.size()) return counted(ptr, receive(ptr, size));
      const ssize_t got = receive(_buffer.data(), _buffer.size());
      if (got <= 0) return got;
      _begin = 0;
      _end = static_cast<size_t>(got);
    }
    const size_t taken = std::min(size, buffered());
    std::memcpy(ptr, _buffer.data() + _begin, taken);
    _begin += taken;
    return counted(ptr, static_cast<ssize_t>(taken));
  }

  ssize_t write(const char* ptr, size_t size) override {
    // An answer (or an interim answer before the body is read) begins: the
    // time the handler took is not the client's.
    if (!_write_deadline) _write_deadline = Clock::now() + _limits.exchange;
    for (;;) {
      if (!ready(POLLOUT, _limits.write_timeout, _write_deadline)) return -1;
      const ssize_t sent = ::send(_socket, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent >= 0) return sent;
      if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
    }
  }

  // Reads and drops what the client still sends after an answer given with
  // the body unread, until it stops or the request's limits end it.
  void drain() {
    ::shutdown(_socket, SHUT_WR);
    std::array<char, 4096> dropped;
    while (read(dropped.data(), dropped.size()) > 0) {
    }
  }

  // Whether a request or an answer ran out of its exchange time.
  bool expired() const { return _expired; }
  // Whether a request outgrew its head or its whole size.
  bool overlong() const { return _overlong; }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { name_of(::getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { name_of(::getsockname, ip, port); }
  socket_t socket() const override { return _socket; }

 private:
  size_t buffered() const { return _end - _begin; }

  // Counts the got bytes at data that a read hands the library: -1 (and
  // the stream overlong) once the request outgrows its limits.
  ssize_t counted(const char* data, ssize_t got) {
    if (got <= 0) return got;
    _request_bytes += static_cast<size_t>(got);
    static constexpr char HEAD_END[] = "\r\n\r\n";
    for (ssize_t i = 0; i < got && _head_end_matched < 4; ++i) {
      ++_head_bytes;
      if (data[i] == HEAD_END[_head_end_matched]) {
        ++_head_end_matched;
      } else {
        _head_end_matched = data[i] == '\r' ? 1 : 0;
      }
    }
    if (_head_bytes > _limits.head_bytes || _request_bytes > _limits.request_bytes) _overlong = true;
    return _overlong ? -1 : got;
  }

  ssize_t receive(char* to, size_t size) {
    for (;;) {
      if (!ready(POLLIN, _limits.read_timeout, _read_deadline)) return -1;
      const ssize_t got = ::recv(_socket, to, size, MSG_DONTWAIT);
      if (got >= 0) {
        // A read after an interim answer: the answer proper starts afresh.
        _write_deadline.reset();
        return got;
      }
      if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
    }
  }

  // Whether the connection is ready for events within timeout and before
  // deadline (none: no deadline); a deadline that passes marks the stream
  // expired.
  bool ready(short events, milliseconds timeout, std::optional<Clock::time_point> deadline) const {
    milliseconds wait = timeout;
    if (deadline) wait = std::min(wait, std::chrono::ceil<milliseconds>(*deadline - Clock::now()));
    if (wait.count() >= 0) {
      pollfd entry{_socket, events, 0};
      for (;;) {
        const int found = ::poll(&entry, 1, static_cast<int>(wait.count()));
        if (found > 0) return true;
        if (found == 0 || errno != EINTR) break;
      }
    }
    if (deadline && Clock::now() >= *deadline) _expired = true;
    return false;
  }

  template <typename Getter>
  void name_of(Getter getter, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (getter(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (::getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof(host), service, sizeof(service),
                      NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
      return;
    }
    ip = host;
    port = std::atoi(service);
  }

  const socket_t _socket;
  const BoundedServer::Limits& _limits;
  std::optional<Clock::time_point> _read_deadline;   // none between requests
  std::optional<Clock::time_point> _write_deadline;  // none until an answer begins
  mutable bool _expired = false;
  bool _overlong = false;
  bool _body_finished = false;   // in this exchange
  size_t _request_bytes = 0;     // handed to the library in this exchange
  size_t _head_bytes = 0;        // of them, up to the end of the head
  int _head_end_matched = 0;     // characters of the head's end seen in a row
  std::array<char, 4096> _buffer{};
  size_t _begin = 0;
  size_t _end = 0;
};

// The connection whose request the calling thread serves, null between
// requests: the library hands its pre- and post-routing handlers the
// request alone.
thread_local ConnectionStream* t_connection = nullptr;

}  // namespace

BoundedServer::BoundedServer(const Limits& limits, Handler handler) : _limits(limits), _handler(std::move(handler)) {
  // Runs for every request the library has read the head of, before the
  // library would read any body.
  set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    RequestBody body(request, *t_connection);
    if (body.framing() == RequestBody::Framing::BROKEN) {
      response.status = 400;
    } else {
      _handler(request, body, response);
      if (body.finished()) t_connection->body_finished();
    }
    return HandlerResponse::Handled;
  });
  // Runs for every answer, the library's own included.
  set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
    if (t_connection->carries_next_request()) return;
    response.headers.erase("Keep-Alive");
    response.set_header("Connection", "close");
  });
}

void BoundedServer::stop_connections(bool cut_requests) {
  std::lock_guard<std::mutex> lock(_mutex);
  _stopping = true;
  // A connection leaves _open before it is closed, so every descriptor here
  // is still its own.
  for (const auto& [open, busy] : _open) {
    if (cut_requests || !busy) ::shutdown(open, SHUT_RDWR);
  }
}

bool BoundedServer::begin_request(socket_t sock) {
  std::lock_guard<std::mutex> lock(_mutex);
  if (_stopping) return false;
  _open[sock] = true;
  return true;
}

bool BoundedServer::end_request(socket_t sock) {
  std::lock_guard<std::mutex> lock(_mutex);
  _open[sock] = false;
  return !_stopping;
}

bool BoundedServer::process_and_close_socket(socket_t sock) {
  bool admitted = false;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    admitted = !_stopping;
    if (admitted) _open.emplace(sock, false);
  }
  bool served = false;
  if (admitted) {
    ConnectionStream stream(sock, _limits);
    while (stream.wait_for_request(_limits.keep_alive) && begin_request(sock)) {
      stream.begin_exchange();
      bool closed = false;
      t_connection = &stream;
      served = process_request(stream, false, closed, nullptr);
      t_connection = nullptr;
      const bool more = end_request(sock);
      // A client that ran out of time or room is done, and so is one whose
      // body was not read to its end.
      const bool body_left = !stream.carries_next_request();
      if (served && more && body_left) stream.drain();
      if (!served || closed || !more || body_left) break;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _open.erase(sock);
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return served;
}

}  // namespace zubsim
