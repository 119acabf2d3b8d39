// A stand-in HTTP proxy on 127.0.0.1 that records the request line of each
// request it receives ("GET http://127.0.0.2:8080/api/nouser/config
// HTTP/1.1" for a request in absolute form) and answers each with a 404
// page that is not JSON, then closes the connection. Nothing is forwarded.
//
// Threads: one accepting thread of its own; the getters from any thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zub_test {

class ProxyRecorder {
 public:
  // Listens at once; aborts the test process when it cannot.
  ProxyRecorder();
  // Stops accepting and joins the thread.
  ~ProxyRecorder();
  ProxyRecorder(const ProxyRecorder&) = delete;
  ProxyRecorder& operator=(const ProxyRecorder&) = delete;

  int get_port() const { return _port; }

  std::vector<std::string> request_lines() const;
  // Waits until count requests were answered; false on time-out.
  bool wait_for_requests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

 private:
  void accept_loop();
  void serve(int connection);

  int _listen_descriptor = -1;
  int _stop_pipe[2] = {-1, -1};  // a byte on [1] ends accept_loop
  int _port = -1;
  mutable std::mutex _mutex;  // guards _lines
  mutable std::condition_variable _changed;
  std::vector<std::string> _lines;
  std::thread _thread;
};

}  // namespace zub_test
