// A TCP listener on 127.0.0.1 that never answers, for the failures an HTTP
// client must survive: with CLOSE_AT_ONCE each accepted connection is ended
// (end of stream) without a byte sent; with STAY_SILENT it is read from and
// held open, without an answer, until the listener is destroyed.
//
//   LoopbackTcpListener silent(LoopbackTcpListener::BEHAVIOUR_STAY_SILENT);
//   start a request to silent.get_url("/x") ...
//   silent.wait_for_connections(1);   // the request is now in flight
//
// closed_port() gives a port on 127.0.0.1 that nothing listens on, for
// connect-refused cases.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zub_test {

class LoopbackTcpListener {
 public:
  enum Behaviour { BEHAVIOUR_CLOSE_AT_ONCE, BEHAVIOUR_STAY_SILENT };

  // Listens at once; aborts the test process when it cannot.
  explicit LoopbackTcpListener(Behaviour behaviour);
  // Stops accepting and closes every connection.
  ~LoopbackTcpListener();
  LoopbackTcpListener(const LoopbackTcpListener&) = delete;
  LoopbackTcpListener& operator=(const LoopbackTcpListener&) = delete;

  int get_port() const { return _port; }
  // "http://127.0.0.1:<port>" followed by path.
  std::string get_url(const std::string& path) const;

  // Waits until count connections have been accepted; false on time-out.
  bool wait_for_connections(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(60));

  // A port on 127.0.0.1 that was free a moment ago and has no listener.
  static int closed_port();

 private:
  void accept_loop();

  const Behaviour _behaviour;
  int _listen_descriptor = -1;
  int _stop_pipe[2] = {-1, -1};  // a byte on [1] ends accept_loop
  int _port = -1;
  std::mutex _mutex;  // guards _accepted and _held
  std::condition_variable _accepted_changed;
  size_t _accepted = 0;
  std::vector<int> _held;  // accepted connections, closed by the destructor
  std::thread _thread;
};

}  // namespace zub_test
