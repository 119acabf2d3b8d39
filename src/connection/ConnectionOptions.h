// ConnectionOptions hold what bridge and portal connections share: HTTP
// time-outs (seconds), the retry budget of the connection's request
// executor, the fast-connection mode and the connection string, the root URL
// to which every request path of the connection is appended.
//
// Threads: the connection string is written and copied under the options
// mutex (request threads read it while state threads rebuild it). Numbers
// and flags are atomic. The fast-connection id is a plain text: set it
// before the connection uses the options.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <utility>

namespace zubsdk {

class ConnectionOptions {
 public:
  // Note the order: request before receive time-out (set_all_timeouts and
  // BridgeConnectionOptions take receive first). Fast mode off, id empty.
  ConnectionOptions(int connect_timeout, int request_timeout, int receive_timeout, int max_retry_count);
  virtual ~ConnectionOptions() = default;

  ConnectionOptions(const ConnectionOptions&) = delete;
  ConnectionOptions& operator=(const ConnectionOptions&) = delete;

  int get_connect_timeout() const { return _connect_timeout; }
  int get_receive_timeout() const { return _receive_timeout; }
  int get_request_timeout() const { return _request_timeout; }
  int get_max_retry_count() const { return _max_retry_count; }
  void set_connect_timeout(int seconds) { _connect_timeout = seconds; }
  void set_receive_timeout(int seconds) { _receive_timeout = seconds; }
  void set_request_timeout(int seconds) { _request_timeout = seconds; }
  void set_max_retry_count(int count) { _max_retry_count = count; }
  void set_all_timeouts(int connect_timeout, int receive_timeout, int request_timeout);

  // Turns fast mode on (connect from the stored bridge-state snapshot) for
  // the bridge of that unique id, stored upper-cased. A null id logs a
  // warning and is stored as ""; fast mode is on all the same.
  void enable_fast_connection_mode(const char* unique_id);
  // Fast mode off, id emptied.
  void disable_fast_connection_mode();
  bool is_fast_connection_mode_enabled() const { return _fast_connection_mode; }
  // Never null; "" when no id is set.
  const char* get_fast_connection_unique_id() const { return _fast_connection_unique_id.c_str(); }

  // A copy of the connection string.
  std::string get_connection_string() const;

 protected:
  // Copies the four numbers into target and, when fast mode is on here,
  // turns it on there with this id.
  void clone_base(ConnectionOptions* target) const;
  void set_connection_string(std::string connection_string);
  // The same with _options_mutex already held by the caller.
  void set_connection_string_locked(std::string connection_string) { _connection_string = std::move(connection_string); }

  mutable std::mutex _options_mutex;  // guards _connection_string (and a subclass's root)

 private:
  std::string _connection_string;
  std::atomic<int> _connect_timeout;
  std::atomic<int> _receive_timeout;
  std::atomic<int> _request_timeout;
  std::atomic<int> _max_retry_count;
  std::atomic<bool> _fast_connection_mode{false};
  std::string _fast_connection_unique_id;
};

}  // namespace zubsdk
