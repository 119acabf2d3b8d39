// BridgeConnectionState is one of the seven states of a bridge connection.
// The current state decides what connect, disconnect and
// set_connection_options do, judges the errors of answered requests and
// raises the connection events the application sees. A state takes state
// events from its own queue (send_state_event / wait_for_next_event) and
// acts on them in handle_state_event.
//
// This base gives every operation its default: connect answers
// ALREADY_CONNECTED, disconnect queues STATE_EVENT_DISCONNECT, errors are
// not acted on, options are refused, and STATE_EVENT_DISCONNECT leads to
// DISCONNECTING. The concrete states override what they do differently; the
// state threads that run activation and the event loop belong to them.
//
// Ownership: the connection owns its states; the connection pointer is
// borrowed for the state's life.
//
// Threads: the connection calls the routed operations under the read side
// of its state-table lock, from any thread; the queue operations are safe
// from any thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/object/error/Error.h"
#include "src/domain/types/ConnectionEvent.h"
#include "src/domain/types/ReturnCode.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

class BridgeConnection;
class BridgeVersion;

class BridgeConnectionState {
 public:
  // 0 stands for "no event" in the answers of the waits; 3 is not used.
  enum StateEvent : int32_t {
    STATE_EVENT_NONE = 0,
    STATE_EVENT_STOP = 1,
    STATE_EVENT_CONNECTED = 2,
    STATE_EVENT_COULD_NOT_CONNECT = 4,
    STATE_EVENT_DISCONNECT = 5,
    STATE_EVENT_CONNECTION_LOST = 6,
    STATE_EVENT_AUTHENTICATED = 7,
    STATE_EVENT_NOT_AUTHENTICATED = 8,
    STATE_EVENT_LINK_BUTTON_NOT_PRESSED = 9,
    STATE_EVENT_LOGIN_REQUIRED = 10,
    STATE_EVENT_TOKEN_EXPIRED = 11,
    STATE_EVENT_NO_BRIDGE_FOR_PORTAL_ACCOUNT = 12,
    STATE_EVENT_TOKEN_BRIDGE_MISMATCH = 13,
    STATE_EVENT_RATE_LIMIT_QUOTA_VIOLATION = 14,
    STATE_EVENT_BRIDGE_UNIQUE_ID_MISMATCH = 15,
    STATE_EVENT_TOKEN_UNKNOWN = 16,
  };

  enum ErrorHandlingResult : int32_t {
    ERROR_HANDLING_NONE = 0,     // nothing to act on
    ERROR_HANDLING_HANDLED = 1,  // acted on; the request fails to its caller
    ERROR_HANDLING_RETRY = 2,    // the request is to be sent again
  };

  // connection: the owner (borrowed). name: "Disconnected", "Connecting", ...
  BridgeConnectionState(BridgeConnection* connection, std::string name, bool connected, bool authenticated);
  // Takes over other's connection.
  BridgeConnectionState(const BridgeConnectionState& other, std::string name, bool connected, bool authenticated);
  virtual ~BridgeConnectionState();

  BridgeConnectionState(const BridgeConnectionState&) = delete;
  BridgeConnectionState& operator=(const BridgeConnectionState&) = delete;

  // RETURN_CODE_ALREADY_CONNECTED.
  virtual ReturnCode connect();
  // Queues STATE_EVENT_DISCONNECT.
  virtual void disconnect();
  // errors are owned by the state from here on. ERROR_HANDLING_NONE.
  virtual ErrorHandlingResult handle_errors(zubsdk_lib::UniqueVectorPtr<const Error> errors, bool flag);
  // The CLIP errors of retrievers and queue items; owned. Nothing.
  virtual void handle_clip_errors(zubsdk_lib::UniqueVectorPtr<const Error> errors);
  // options borrowed for the call. RETURN_CODE_NOT_ALLOWED.
  virtual ReturnCode set_connection_options(BridgeConnectionOptions* options);
  // Called before the connection deletes its states. Nothing.
  virtual void destroy();

  // Logs the activation, runs init, then activate_internal.
  void activate();
  // Runs deactivate_internal.
  void deactivate();

  // Appends event and wakes the waiters.
  void send_state_event(StateEvent event);
  // The first queued event (removed); waits for one when the queue is empty.
  StateEvent wait_for_next_event();
  // As wait_for_next_event, but STATE_EVENT_NONE once deadline has passed.
  StateEvent wait_for_next_event_until(std::chrono::system_clock::time_point deadline);

  bool get_is_connected() const { return _connected; }
  bool get_is_authenticated() const { return _authenticated; }
  const std::string& get_name() const { return _name; }

 protected:
  // Nothing.
  virtual void start_event_loop();
  // Nothing.
  virtual void init();
  // Runs start_event_loop.
  virtual void activate_internal();
  // STATE_EVENT_DISCONNECT: the connection goes to DISCONNECTING; others are
  // ignored.
  virtual void handle_state_event(StateEvent event);
  // Queues STATE_EVENT_STOP.
  virtual void deactivate_internal();

  // Services of the connection, for the concrete states.
  BridgeConnection* get_connection() const { return _connection; }
  IBridge* get_bridge();
  void go_to_state(IBridgeConnection::State state);
  void send_connection_event(ConnectionEvent event);
  void send_connection_error(zubsdk_lib::UniqueVectorPtr<const Error> errors);
  ReturnCode set_connection_options_internal(const BridgeConnectionOptions* options);
  std::shared_ptr<IHeartbeatManager> get_heartbeat_manager();
  void set_heartbeat_manager(std::shared_ptr<IHeartbeatManager> manager);
  std::shared_ptr<IHeartbeatManager> make_heartbeat_manager(const BridgeVersion* version);
  void start_executor();
  void stop_executor();
  BridgeConnectionOptions* get_connection_options();
  void load_username_from_persistence(const char* bridge_id);
  void save_username_to_persistence(const char* bridge_id);

 private:
  BridgeConnection* const _connection;
  const std::string _name;
  const bool _connected;
  const bool _authenticated;

  std::mutex _queue_mutex;  // guards _events and _pending
  std::condition_variable _queue_condition;
  std::deque<StateEvent> _events;
  bool _pending = false;  // an event was queued since the last wait
};

}  // namespace zubsdk
