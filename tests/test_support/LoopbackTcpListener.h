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
// connect-refused cases: the same one for the whole process. It stays taken
// until the process ends, so no other socket (of any process) is given it.
//
// Made from a StreamScript, the listener answers each connection once the
// request head has arrived: the script's head, then its piece again and
// again with pause between them, until the peer closes, max_body_bytes
// are sent or the listener is destroyed. It counts the body bytes it could
// hand to the connection, so a test bounds how much a client took before it
// hung up (a client that goes on reading for ever shows as a stream that
// reached max_body_bytes):
//
//   LoopbackTcpListener::StreamScript script;
//   script.head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
//   LoopbackTcpListener endless(script);
//   ... a transfer to endless.get_url("/x") ...
//   endless.wait_for_streams_ended(1);
//   endless.get_stream_results()[0].peer_closed, .body_bytes_sent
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

  struct StreamScript {
    std::string head;  // status line, header fields and the blank line, sent as they are
    std::string piece = std::string(64 * 1024, 'a');  // never empty
    size_t max_body_bytes = 0;
    std::chrono::milliseconds pause{0};  // between pieces: a dripping body
  };
  // How one connection's stream ended.
  struct StreamResult {
    size_t body_bytes_sent = 0;
    bool peer_closed = false;  // the client hung up before max_body_bytes were sent
  };

  // Listens at once; aborts the test process when it cannot.
  explicit LoopbackTcpListener(Behaviour behaviour);
  explicit LoopbackTcpListener(StreamScript script);
  // Stops accepting and closes every connection.
  ~LoopbackTcpListener();
  LoopbackTcpListener(const LoopbackTcpListener&) = delete;
  LoopbackTcpListener& operator=(const LoopbackTcpListener&) = delete;

  int get_port() const { return _port; }
  // "http://127.0.0.1:<port>" followed by path.
  std::string get_url(const std::string& path) const;

  // Waits until count connections have been accepted; false on time-out.
  bool wait_for_connections(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(60));

  // Streams: waits until count of them have ended; false on time-out.
  bool wait_for_streams_ended(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(120));
  // Streams: the results of those that ended, in the order they ended.
  std::vector<StreamResult> get_stream_results();

  // A port on 127.0.0.1 that was free a moment ago and has no listener.
  static int closed_port();

 private:
  enum Mode { MODE_CLOSE_AT_ONCE, MODE_STAY_SILENT, MODE_STREAM };

  void start();
  void accept_loop();
  void stream(int connection);

  const Mode _mode;
  const StreamScript _script;
  int _listen_descriptor = -1;
  int _stop_pipe[2] = {-1, -1};  // a byte on [1] ends accept_loop
  int _port = -1;
  std::mutex _mutex;  // guards _accepted, _held, _streams, _stream_results and _stopping
  std::condition_variable _accepted_changed;  // also told when a stream ends
  size_t _accepted = 0;
  std::vector<int> _held;  // accepted connections, closed by the destructor
  std::vector<std::thread> _streams;  // one per streamed connection, joined by the destructor
  std::vector<StreamResult> _stream_results;
  bool _stopping = false;
  std::condition_variable _stop_requested;  // ends a stream's pause early
  std::thread _thread;
};

}  // namespace zub_test
