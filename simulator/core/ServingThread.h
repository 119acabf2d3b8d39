// ServingThread serves one cpp-httplib server (plain or TLS) on a thread of
// its own, set up for many clients at once: connections kept alive for any
// number of requests, answers sent without waiting for delayed
// acknowledgements, and a listen backlog large enough for parallel clients
// connecting together. The simulator and the tests' loopback servers share
// it.
//
// Slow clients: each connection is served by a thread of its own while it
// lasts. A connection idle between requests ends after the keep-alive
// time-out, and one that sends nothing for the read time-out in the middle of
// a request ends too; a client that trickles its request keeps only its own
// thread, so it cannot starve the others (a BoundedServer also bounds how
// long that takes). Threads are added while every thread is busy, up to the
// limit's maximum; past that, connections wait. A thread above the base
// number ends once it has had no connection to serve for the idle time, so
// a burst leaves no crowd of threads behind.
//
// Ownership: the server is borrowed from start() until stop() returns; it
// must outlive the serving.
//
// Threads: start and stop from one owner thread; the server's handlers run on
// its pool threads (any number at once).
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace zubsim {

// The handler threads of one server.
struct ServingThreadLimits {
  // Made at start; a connection kept alive holds one for up to a second
  // after its last request.
  std::size_t base = 32;
  // The most the server grows to while connections wait.
  std::size_t max = 1024;
  // How long a thread above the base waits for a connection before it ends.
  std::chrono::milliseconds idle{10000};
};

class ServingThread {
 public:
  // The name of every handler thread (as the kernel shows it).
  static constexpr const char* THREAD_NAME = "zubsim-serve";
  // How long a connection may send nothing in the middle of a request.
  static constexpr time_t READ_TIMEOUT_SECONDS = 2;

  ServingThread() = default;
  ~ServingThread();
  ServingThread(const ServingThread&) = delete;
  ServingThread& operator=(const ServingThread&) = delete;

  // Binds address on port (0: a free one) and serves server until stop(),
  // returning once it accepts. Returns the bound port, or -1 (the reason in
  // *error when error is not null) when it cannot bind or does not start.
  // read_timeout_seconds: how long a connection may send nothing in the
  // middle of a request or of a TLS handshake.
  // threads: how many handler threads serve, as above.
  int start(httplib::Server& server, const std::string& address, int port, std::string* error,
            time_t read_timeout_seconds = READ_TIMEOUT_SECONDS, ServingThreadLimits threads = ServingThreadLimits());
  // Stops serving and joins the serving thread; open connections end. Does
  // nothing when not serving.
  void stop();

 private:
  httplib::Server* _server = nullptr;  // borrowed while serving
  std::thread _thread;
  std::mutex _ready_mutex;  // guards _threads_ready
  std::condition_variable _ready;
  bool _threads_ready = false;  // the server has made its handler threads
};

}  // namespace zubsim
