// Clients of the simulator's tests, written by hand on loopback sockets
// where an HTTP client library would hide what is under test (a request
// without a length, a connection kept idle, a request trickled in), and the
// simulator program run as a child process.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "simulator/core/Json.h"

extern char** environ;

namespace zubsim_test {

// The error type of a one-entry CLIP error answer, 0 for anything else.
inline int error_type(const zubsim::Json& answer) {
  if (!answer.is_array() || answer.empty() || !answer[0].is_object() || !answer[0].contains("error")) return 0;
  return answer[0]["error"].value("type", 0);
}

// One request of method (GET, PUT, POST or DELETE) through client: the
// answer's body as JSON (discarded when it is not JSON, null when no answer
// came), its status in *status when given.
inline zubsim::Json send_json(httplib::Client& client, const std::string& method, const std::string& path,
                              const std::string& body, int* status = nullptr) {
  httplib::Result result = method == "GET"    ? client.Get(path)
                           : method == "PUT"  ? client.Put(path, body, "application/json")
                           : method == "POST" ? client.Post(path, body, "application/json")
                                              : client.Delete(path, body, "application/json");
  if (!result) return zubsim::Json();
  if (status != nullptr) *status = result->status;
  return zubsim::Json::parse(result->body, nullptr, false);
}

// A request for the public configuration, as sent on a raw connection.
inline const std::string GET_PUBLIC_CONFIG = "GET /api/config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// A TCP connection to 127.0.0.1:port; -1 when it cannot connect.
inline int connect_loopback(int port) {
  const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
  if (descriptor < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

// Whether the connection has something to read (or has ended) within
// timeout.
inline bool wait_readable(int descriptor, std::chrono::milliseconds timeout) {
  pollfd entry{descriptor, POLLIN, 0};
  return ::poll(&entry, 1, static_cast<int>(timeout.count())) > 0;
}

// Whether the peer has ended the connection (end of stream or a reset)
// within timeout; false while it is still open. What the peer sent before
// is read and dropped; *answered (when given) is set when there was any.
inline bool ended_by_peer(int descriptor, std::chrono::milliseconds timeout, bool* answered = nullptr) {
  pollfd entry{descriptor, POLLIN, 0};
  if (::poll(&entry, 1, static_cast<int>(timeout.count())) <= 0) return false;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::recv(descriptor, buffer, sizeof(buffer), MSG_DONTWAIT);
    if (got == 0) return true;
    if (got < 0) return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
    if (answered != nullptr) *answered = true;
  }
}

// Sends request on the connection and reads one whole answer (header and
// the body of its Content-Length), waiting at most 20 s; the answer's text,
// empty when none came.
inline std::string round_trip(int descriptor, const std::string& request) {
  if (::send(descriptor, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
    return std::string();
  }
  std::string received;
  static const std::regex LENGTH(R"(Content-Length: (\d+))", std::regex::icase);
  for (;;) {
    const size_t head_end = received.find("\r\n\r\n");
    if (head_end != std::string::npos) {
      std::smatch match;
      const std::string head = received.substr(0, head_end);
      const size_t length = std::regex_search(head, match, LENGTH) ? std::stoul(match[1]) : 0;
      if (received.size() >= head_end + 4 + length) return received;
    }
    pollfd entry{descriptor, POLLIN, 0};
    if (::poll(&entry, 1, 20000) <= 0) return std::string();
    char buffer[4096];
    const ssize_t got = ::recv(descriptor, buffer, sizeof(buffer), 0);
    if (got <= 0) return std::string();
    received.append(buffer, static_cast<size_t>(got));
  }
}

// An answer read from a raw connection: its status (0 when none came) and
// body.
struct RawAnswer {
  int status = 0;
  std::string body;
};

// The answer in what a raw connection received.
inline RawAnswer answer_of(const std::string& received) {
  RawAnswer answer;
  static const std::regex STATUS_LINE(R"(^HTTP/1\.[01] (\d{3}))");
  std::smatch match;
  if (std::regex_search(received, match, STATUS_LINE)) answer.status = std::stoi(match[1]);
  const size_t body_start = received.find("\r\n\r\n");
  if (body_start != std::string::npos) answer.body = received.substr(body_start + 4);
  return answer;
}

// One request written by hand on a fresh loopback connection, without a
// Content-Length header (as `curl -X POST` sends a control without data),
// and its answer. Reads until the server closes, at most 20 s.
inline RawAnswer raw_request_without_length(int port, const std::string& method, const std::string& path) {
  const int socket_fd = connect_loopback(port);
  if (socket_fd < 0) return RawAnswer();
  timeval timeout{20, 0};
  ::setsockopt(socket_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
  std::string received;
  const std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                              "\r\nAccept: */*\r\nConnection: close\r\n\r\n";
  if (::send(socket_fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::recv(socket_fd, buffer, sizeof(buffer), 0)) > 0) received.append(buffer, static_cast<size_t>(got));
  }
  ::close(socket_fd);
  return answer_of(received);
}

// Sends request (any size, written by hand) on a fresh loopback connection
// from a thread of its own while reading here, until the server closes or
// 20 s pass, and returns all it received. A server that answers before the
// request is all sent, and closes, ends the sending too.
inline std::string exchange(int port, const std::string& request) {
  const int socket_fd = connect_loopback(port);
  if (socket_fd < 0) return std::string();
  std::thread sender([socket_fd, &request] {
    size_t sent = 0;
    while (sent < request.size()) {
      const ssize_t written = ::send(socket_fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (written <= 0) break;
      sent += static_cast<size_t>(written);
    }
  });
  std::string received;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd entry{socket_fd, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[4096];
    const ssize_t got = ::recv(socket_fd, buffer, sizeof(buffer), 0);
    if (got <= 0) break;
    received.append(buffer, static_cast<size_t>(got));
  }
  // Ends a sender still blocked on a server that stopped reading.
  ::shutdown(socket_fd, SHUT_RDWR);
  sender.join();
  ::close(socket_fd);
  return received;
}

// The first answer of exchange(port, request).
inline RawAnswer raw_exchange(int port, const std::string& request) { return answer_of(exchange(port, request)); }

// The whole answers in what a connection received, in order, each with its
// status, body (as long as its Content-Length) and head. The first answers
// a HEAD when head_first: its Content-Length tells of a body not sent.
struct FullAnswer {
  int status = 0;
  std::string head;
  std::string body;
};
inline std::vector<FullAnswer> answers_in(const std::string& received, bool head_first = false) {
  static const std::regex STATUS_LINE(R"(^HTTP/1\.[01] (\d{3}) )");
  static const std::regex LENGTH(R"(\r\nContent-Length: (\d+))", std::regex::icase);
  std::vector<FullAnswer> answers;
  size_t at = 0;
  for (;;) {
    const size_t head_end = received.find("\r\n\r\n", at);
    if (head_end == std::string::npos) return answers;
    FullAnswer answer;
    answer.head = received.substr(at, head_end - at);
    std::smatch match;
    if (!std::regex_search(answer.head, match, STATUS_LINE)) return answers;
    answer.status = std::stoi(match[1]);
    size_t length = std::regex_search(answer.head, match, LENGTH) ? std::stoul(match[1]) : 0;
    if (head_first && answers.empty()) length = 0;
    if (received.size() < head_end + 4 + length) return answers;
    answer.body = received.substr(head_end + 4, length);
    answers.push_back(std::move(answer));
    at = head_end + 4 + length;
  }
}

// Chunks of size each, then the last chunk: body as sent with
// Transfer-Encoding: chunked.
inline std::string chunked(const std::string& body, size_t size) {
  std::string framed;
  char length[32];
  for (size_t at = 0; at < body.size(); at += size) {
    const size_t part = std::min(size, body.size() - at);
    std::snprintf(length, sizeof(length), "%zx\r\n", part);
    framed += length;
    framed.append(body, at, part);
    framed += "\r\n";
  }
  return framed + "0\r\n\r\n";
}

// gzip of start followed by fill up to length bytes in all, made piece by
// piece: a body far larger inflated than sent.
inline std::string gzip_of(const std::string& start, char fill, size_t length) {
  std::string compressed;
  httplib::detail::gzip_compressor compressor;
  const auto add = [&compressed](const char* data, size_t size) {
    compressed.append(data, size);
    return true;
  };
  compressor.compress(start.data(), start.size(), length <= start.size(), add);
  const std::string piece(1024 * 1024, fill);
  for (size_t done = start.size(); done < length;) {
    const size_t part = std::min(piece.size(), length - done);
    done += part;
    compressor.compress(piece.data(), part, done == length, add);
  }
  return compressed;
}

// Connections to the simulator that send a request one byte at a time, each
// byte well within the read time-out, for as long as they are held (or until
// the server ends them, which they count, with those it answered first).
class SlowClients {
 public:
  SlowClients(int port, int count) {
    for (int i = 0; i < count; ++i) {
      const int descriptor = connect_loopback(port);
      if (descriptor < 0) continue;
      const std::string start = "GET /api/nouser/config HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
      (void)::send(descriptor, start.data(), start.size(), MSG_NOSIGNAL);
      _descriptors.push_back(descriptor);
    }
    _trickle = std::thread([this] {
      std::unique_lock<std::mutex> lock(_mutex);
      while (!_stop) {
        for (int descriptor : _descriptors) {
          if (_ended.count(descriptor) != 0) continue;
          bool answered = false;
          const bool ended = ended_by_peer(descriptor, std::chrono::milliseconds(0), &answered);
          if (answered) _answered.insert(descriptor);
          if (ended) {
            _ended.insert(descriptor);
            _changed.notify_all();
          } else {
            (void)::send(descriptor, "x", 1, MSG_NOSIGNAL);
          }
        }
        _changed.wait_for(lock, std::chrono::milliseconds(300), [this] { return _stop; });
      }
    });
  }
  ~SlowClients() {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _stop = true;
    }
    _changed.notify_all();
    _trickle.join();
    for (int descriptor : _descriptors) ::close(descriptor);
  }
  SlowClients(const SlowClients&) = delete;
  SlowClients& operator=(const SlowClients&) = delete;

  size_t connected() const { return _descriptors.size(); }
  // Waits until count of them were ended by the server; false on time-out.
  bool wait_ended(size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return _ended.size() >= count; });
  }
  size_t ended() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _ended.size();
  }
  // How many got an answer (an error: their requests never end) before
  // their end.
  size_t answered() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _answered.size();
  }

 private:
  std::vector<int> _descriptors;
  std::mutex _mutex;  // guards _stop, _ended and _answered
  std::condition_variable _changed;
  bool _stop = false;
  std::set<int> _ended;     // connections the server ended
  std::set<int> _answered;  // connections the server sent something
  std::thread _trickle;
};

// The simulator program run as a child with its standard output read here.
// The destructor kills it if it still runs.
class SimProgram {
 public:
  explicit SimProgram(std::vector<std::string> arguments) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return;
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);
    _output = pipe_ends[0];
    if (_pid > 0) {
      _waiter = std::thread([this] {
        int status = 0;
        const pid_t ended = ::waitpid(_pid, &status, 0);
        std::lock_guard<std::mutex> lock(_mutex);
        _status = ended == _pid ? status : -1;
        _ended = true;
        _changed.notify_all();
      });
    }
  }
  ~SimProgram() {
    if (_pid > 0 && !wait_for_end(std::chrono::milliseconds(0))) ::kill(_pid, SIGKILL);
    if (_waiter.joinable()) _waiter.join();
    if (_output >= 0) ::close(_output);
  }
  SimProgram(const SimProgram&) = delete;
  SimProgram& operator=(const SimProgram&) = delete;

  // The next line of its output, waiting at most timeout; empty on time-out
  // or at its end.
  std::string read_line(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      const size_t end = _buffer.find('\n');
      if (end != std::string::npos) {
        const std::string line = _buffer.substr(0, end);
        _buffer.erase(0, end + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd entry{_output, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) <= 0) return std::string();
      char chunk[512];
      const ssize_t got = ::read(_output, chunk, sizeof(chunk));
      if (got <= 0) return std::string();
      _buffer.append(chunk, static_cast<size_t>(got));
    }
  }
  // The port of its first line ("... listening on http://127.0.0.1:<port>"),
  // 0 when it does not say.
  int read_port() {
    const std::string line = read_line(std::chrono::seconds(60));
    const size_t colon = line.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
  }
  void signal(int number) {
    if (_pid > 0) ::kill(_pid, number);
  }
  // Its process id; -1 when it did not start.
  int pid() const { return _pid; }
  // True once it has ended (within timeout).
  bool wait_for_end(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [this] { return _ended; });
  }
  // Its exit status; -1 unless it exited.
  int exit_code() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _ended && WIFEXITED(_status) ? WEXITSTATUS(_status) : -1;
  }

 private:
  pid_t _pid = -1;
  int _output = -1;
  std::string _buffer;  // output read and not yet handed out
  std::mutex _mutex;    // guards _ended and _status
  std::condition_variable _changed;
  bool _ended = false;
  int _status = 0;
  std::thread _waiter;
};

}  // namespace zubsim_test
