// BridgeConnectionOptions are the options from which a bridge connection is
// built: besides the shared time-outs, the names under which the application
// registers with the bridge, the bridge user name (which can be left out of
// the connection string while pairing), whether requests go through the
// bridge's request queue, the connection type and the connection timings.
// Used through its two kinds, LocalBridgeConnectionOptions and
// RemoteBridgeConnectionOptions; a connection keeps its own clone.
//
// Text getters of this class answer null for an empty text (the remote kind
// answers "" instead, see there); a returned pointer stays valid until that
// text is set again.
//
// Threads: the connection string and its root are guarded by the options
// mutex; the rest is set by the application before use or by the
// connection's state threads.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>

#include "src/connection/ConnectionOptions.h"
#include "src/connection/ConnectionTimings.h"
#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

class BridgeConnectionOptions : public ConnectionOptions {
 public:
  // Note the order: receive before request time-out. Queue on, user name
  // empty and enabled; connection string and root empty until the kind
  // builds them at the end of its constructor.
  BridgeConnectionOptions(const char* app_name, const char* device_name, BridgeConnectionType connection_type,
                          int connect_timeout, int receive_timeout, int request_timeout, int max_retry_count);
  ~BridgeConnectionOptions() override = default;

  // A deep copy owned by the caller (delete it). The user name is copied
  // when set, but the copy starts with the user name enabled.
  virtual BridgeConnectionOptions* clone() const = 0;
  // Whether the fields a connection needs are set; the first missing one is
  // logged as an error.
  virtual bool is_valid() const = 0;
  // Rebuilds the connection string (and, for the local kind, its root) from
  // the current fields.
  virtual void construct_connection_string() = 0;

  BridgeConnectionType get_connection_type() const { return _connection_type; }
  // A copy of the root (scheme and host without a path); "" for remote.
  std::string get_connection_string_root() const;

  // Stores the flag: RETURN_CODE_SUCCESS.
  ReturnCode enable_queue(bool enabled);
  bool is_queue_enabled() const { return _queue_enabled; }

  // Put the user name into the connection string again / leave it out
  // (pairing), and rebuild the string.
  void enable_username();
  void disable_username();
  bool is_username_disabled() const { return _username_disabled; }

  // Null is stored as "". set_user_name rebuilds the connection string.
  void set_user_name(const char* user_name);
  void set_app_name(const char* app_name);
  void set_device_name(const char* device_name);
  // The stored text, or null when it is empty.
  const char* get_user_name() const;
  const char* get_app_name() const;
  const char* get_device_name() const;

  // The connection's waits; copied by clone.
  ConnectionTimings get_timings() const { return _timings; }
  void set_timings(const ConnectionTimings& timings) { _timings = timings; }
  // The timings' answer-wait limit when set; otherwise
  // (connect + request time-out) x (retries + 1) + 10 s.
  std::chrono::milliseconds get_answer_wait_limit() const;

  // Same connection type and byte-equal connection strings.
  bool operator==(const BridgeConnectionOptions& other) const;
  bool operator!=(const BridgeConnectionOptions& other) const { return !(*this == other); }

 protected:
  // Null reads as "": the setters' and constructors' rule for text arguments.
  static const char* text_or_empty(const char* text) { return text == nullptr ? "" : text; }

  // Copies user name (when set), queue flag, timings and the shared numbers
  // into a freshly built clone.
  void clone_bridge_fields(BridgeConnectionOptions* target) const;
  void set_connection_string_and_root(std::string connection_string, std::string root);
  // Runs change (which sets a part of the connection string) and composes
  // the string again, as one step: a change made from another thread at the
  // same time (a state thread turning the user name on while the
  // application moves the address) cannot be lost to a string composed
  // from the older part.
  void change_and_recompose(const std::function<void()>& change);

  const std::string& user_name() const { return _user_name; }
  const std::string& app_name() const { return _app_name; }
  const std::string& device_name() const { return _device_name; }

 private:
  std::string _connection_string_root;  // guarded by _options_mutex
  std::mutex _compose_mutex;             // held by change_and_recompose
  std::atomic<bool> _username_disabled{false};
  std::string _user_name;
  std::string _app_name;
  std::string _device_name;
  std::atomic<bool> _queue_enabled{true};
  const BridgeConnectionType _connection_type;
  ConnectionTimings _timings;
};

}  // namespace zubsdk
