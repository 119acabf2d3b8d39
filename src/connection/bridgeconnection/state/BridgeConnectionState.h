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
// DISCONNECTING.
//
// Activations and threads: each time the state becomes current is one
// activation, numbered. activate runs init on the calling thread and then
// activate_internal (by default the event loop) on a new thread of its own;
// when the previous activation's thread still runs (the state was left and
// entered again quickly), activate first waits for it, bounded by the
// connection's answer-wait limit. Only the current activation counts:
// - events queued while the state is not current are dropped (a late answer
//   for a state already left), as are the events an activation leaves
//   behind; events queued after the state became current and before its
//   thread started are that thread's first ones, in order;
// - a thread of an older activation gets STATE_EVENT_STOP from every wait,
//   and its go_to_state and send_connection_event do nothing (debug line).
// destroy and end_threads end every thread of the state within the bound.
//
// Ownership: the connection owns its states; the connection pointer is
// borrowed for the state's life.
//
// Threads: the connection calls the routed operations under the read side
// of its state-table lock, from any thread; the queue operations are safe
// from any thread. Handlers run only on the state's own thread. Lock order:
// activation mutex before queue mutex; neither is held while calling into
// the connection, a queue, a retriever or the heartbeat manager.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
  // Called before the connection deletes its states, after the state table
  // was cleared: the state stops taking events and queues
  // STATE_EVENT_STOP to its running thread. An override calls this one.
  virtual void destroy();
  // Waits, bounded by the answer-wait limit, until every thread of this
  // state has ended, then joins them. Returns at once for a state that
  // never ran. The connection calls it after destroy.
  void end_threads();

  // Makes the state current (a new activation) unless it already is, then:
  // when this activation's thread runs already, nothing; otherwise waits
  // (bounded) for the previous activation's thread, runs init here and
  // starts the thread that runs activate_internal.
  void activate();
  // Runs deactivate_internal; from then on the state is no longer current
  // and takes no events.
  void deactivate();
  // A new activation: events queued from now on are kept for it; events of
  // older activations are dropped and their threads become stale. Called by
  // the connection while it makes this state current.
  void become_current();

  // Queues event for the current activation and wakes the waiters; dropped
  // (debug line) while the state is not current, except STATE_EVENT_STOP.
  void send_state_event(StateEvent event);
  // The first event queued for the caller's activation (removed); waits for
  // one when there is none. A thread of an older activation gets
  // STATE_EVENT_STOP at once.
  StateEvent wait_for_next_event();
  // As wait_for_next_event, but STATE_EVENT_NONE once deadline has passed.
  // Deadlines are on the steady clock: setting the wall clock neither ends
  // a wait early nor stretches it.
  StateEvent wait_for_next_event_until(std::chrono::steady_clock::time_point deadline);

  // Removes the disconnect requests the ending activation took but did not
  // act on; true when there was one. The connection calls it when it leaves
  // this state and hands such a request to the next one.
  virtual bool take_unhandled_disconnect();

  // True while the calling thread's activation (the latest one for a thread
  // that is not this state's) is the current one.
  bool is_current_activation() const;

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
  // The transition of the current activation: the connection records state,
  // queues events (in this order) to the listeners and starts the new
  // state's thread. A stale caller changes nothing (false).
  bool go_to_state(IBridgeConnection::State state, const std::vector<ConnectionEvent>& events = {});
  // Sent only while the caller's activation is current (false otherwise).
  bool send_connection_event(ConnectionEvent event);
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
  // The bound of every wait of this state on a peer or on another thread.
  std::chrono::milliseconds get_answer_wait_limit();
  // The calling thread's activation number (the latest one for a thread
  // that is not this state's).
  uint64_t get_activation() const;

 private:
  friend class BridgeConnection;

  struct QueuedEvent {
    StateEvent event;
    uint64_t activation;  // the activation it was queued for
  };

  // The thread of activation number.
  void run(uint64_t number);
  // Under _queue_mutex: drops the events of activations before number.
  void drop_older_events(uint64_t number);
  StateEvent take_event(std::unique_lock<std::mutex>& lock, uint64_t number,
                        const std::chrono::steady_clock::time_point* deadline);

  BridgeConnection* const _connection;
  const std::string _name;
  const bool _connected;
  const bool _authenticated;

  // Written under _queue_mutex, read lock-free by the stale checks.
  std::atomic<uint64_t> _activation{0};  // the latest activation's number
  std::atomic<bool> _current{false};     // the latest activation is current

  std::mutex _activation_mutex;  // guards _started, _running, _thread, _overdue
  std::condition_variable _finished_condition;  // a thread of this state ended
  uint64_t _started = 0;  // the activation whose thread was started last
  int _running = 0;       // threads of this state still running
  std::thread _thread;    // the last started thread
  std::vector<std::thread> _overdue;  // older threads still running when replaced

  std::mutex _queue_mutex;  // guards _events and _pending
  std::condition_variable _queue_condition;
  std::deque<QueuedEvent> _events;
  bool _pending = false;  // an event was queued since the last wait
};

}  // namespace zubsdk
