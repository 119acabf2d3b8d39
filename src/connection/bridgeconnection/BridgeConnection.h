// BridgeConnection is the common part of the local and remote connection
// kinds: it routes connect, disconnect and new options to the current state
// of its state machine, sends raw CLIP requests through its own request
// executor, turns transport failures and HTTP error statuses into error
// objects that the current state judges (and may have retried), reports
// connection events and errors through its event dispatcher, holds the
// heartbeat manager of the connection and keeps the bridge user name in the
// user-name store.
//
// Construction and teardown: the kind's constructor fills the state table
// (populate_states) and activates DISCONNECTED; before deletion the kind
// tears the state machine down (depopulate_states) and calls destroy, which
// drops the heartbeat manager, waits for the requests in flight to answer
// and ends the event dispatcher.
//
// Threads: every operation may come from any thread. Operations routed to
// the current state hold the read side of the state-table lock, teardown
// its write side, so no state is called once teardown began. Listener calls
// run on the event dispatcher's threads; request callbacks on the executor's.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "src/connection/EventDispatcher.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/connection/bridgeconnection/IBridgeConnectionCallback.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionState.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "support/network/http/HttpRequestExecutor.h"
#include "support/std/Vector.h"
#include "support/threading/ReadWriteLock.h"

namespace zubsdk {

class BridgeVersion;

class BridgeConnection : public IBridgeConnection {
 public:
  // Copies options; the executor takes their retry count, the dispatcher
  // their dispatcher wait.
  explicit BridgeConnection(const BridgeConnectionOptions* options);
  ~BridgeConnection() override;

  void destroy() override;
  IBridge* get_bridge() override;
  // Linking is the bridge's decision (Bridge::add_bridge_connection: one
  // connection per type); the bridge is kept only when it accepted (0).
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_NOT_SUPPORTED for a
  // bridge that is not the library's.
  ReturnCode set_bridge(IBridge* bridge) override;
  std::shared_ptr<IHeartbeatManager> get_heartbeat_manager() override;
  State get_state() const override;
  bool get_is_connected() override;
  bool get_is_authenticated() override;
  BridgeConnectionType get_connection_type() const override;
  void disconnect() override;
  void set_bridge_connection_callback(IBridgeConnectionCallback* callback) override;
  [[nodiscard]] std::unique_ptr<zubsdk_lib::HttpRequest> do_get(
      const char* path, IRequestCallback* callback,
      zubsdk_lib::HttpRequestSecurityLevel security_level = zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL) override;
  [[nodiscard]] std::unique_ptr<zubsdk_lib::HttpRequest> do_post(
      const char* path, const char* body, IRequestCallback* callback,
      zubsdk_lib::HttpRequestSecurityLevel security_level = zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL) override;
  [[nodiscard]] std::unique_ptr<zubsdk_lib::HttpRequest> do_put(
      const char* path, const char* body, IRequestCallback* callback,
      zubsdk_lib::HttpRequestSecurityLevel security_level = zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL) override;
  [[nodiscard]] std::unique_ptr<zubsdk_lib::HttpRequest> do_delete(
      const char* path, IRequestCallback* callback,
      zubsdk_lib::HttpRequestSecurityLevel security_level = zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL) override;
  [[nodiscard]] std::unique_ptr<zubsdk_lib::HttpRequest> do_request(
      RequestType type, const char* path, const char* body, IRequestCallback* callback,
      zubsdk_lib::HttpRequestSecurityLevel security_level = zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL) override;
  // The executor's retry budget follows options only when the state accepts
  // them.
  ReturnCode set_connection_options(BridgeConnectionOptions* options) override;
  BridgeConnectionOptions* get_connection_options() override;
  ReturnCode connect() override;
  bool operator==(const IBridgeConnection& other) const override;

  // GET with the given time-outs (seconds) and extra headers (security_level
  // as for do_get); use_root puts
  // the connection string's root in front of path instead of the connection
  // string. A null path is logged and answers null without calling callback.
  std::unique_ptr<zubsdk_lib::HttpRequest> do_get_internal(const char* path, bool use_root,
                                                           const std::map<std::string, std::string>& headers,
                                                           int receive_timeout, int request_timeout,
                                                           IRequestCallback* callback,
                                                           zubsdk_lib::HttpRequestSecurityLevel security_level =
                                                               zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL);
  // POST of body and file (borrowed until the callback has run). A null path
  // or file is logged, dispatched to callback and answers null.
  std::unique_ptr<zubsdk_lib::HttpRequest> do_post_internal(const char* path, bool use_root, const char* body,
                                                            zubsdk_lib::File* file,
                                                            const std::map<std::string, std::string>& headers,
                                                            int receive_timeout, int request_timeout,
                                                            IRequestCallback* callback,
                                                            zubsdk_lib::HttpRequestSecurityLevel security_level =
                                                                zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL);

  // Listeners (borrowed until removed) receive the connection events;
  // duplicates allowed. Removing waits until none of the listener's calls
  // runs any more (not for a call the remover itself runs in).
  void add_bridge_connection_listener(IBridgeConnectionCallback* listener);
  void remove_bridge_connection_listener(IBridgeConnectionCallback* listener);

  // Per-connection proxy, used instead of the SDK's for later requests.
  void set_proxy(const char* address, int port);
  void clear_proxy_settings();

  // Clears the bridge link (the bridge calls it on a connection it gives up).
  void detach_bridge();

  // State-machine services, used by the states.
  virtual void send_connection_event(ConnectionEvent event);
  // errors go to the connection callback only.
  virtual void send_connection_error(zubsdk_lib::UniqueVectorPtr<const Error> errors);
  // Which activation of which state was current when a request was made.
  // The answer of a request made under one activation is no verdict on a
  // later one: a poll sent without a user name while pairing must not
  // judge the user name that pairing produced.
  struct RequestTag {
    State state = DISCONNECTED;
    uint64_t activation = 0;  // 0: no activation was current (mid-transition); matches none
  };
  // The tag of a request made now.
  RequestTag get_request_tag();
  // Clones of errors go to the current state.
  virtual void handle_clip_errors(const zubsdk_lib::Vector<const Error*>& errors);
  // As above for the errors of a request made under tag: dropped (debug
  // line) unless that activation is still the current one.
  void handle_clip_errors(const zubsdk_lib::Vector<const Error*>& errors, const RequestTag& tag);
  // 0 once the current state is state; RETURN_CODE_REQUEST_TIMED_OUT after
  // timeout_ms; RETURN_CODE_ERROR when the state table is torn down first.
  virtual ReturnCode wait_for_state(State state, int timeout_ms);
  // Makes state current from outside the state machine (no caller check);
  // the states move through go_to_state_from.
  virtual void go_to_state(State state);
  // The transition asked by activation of from: ignored (false, debug line)
  // unless that activation is current. Otherwise, serialised with every
  // other transition: state is recorded as current, the old state is
  // deactivated, events are queued to the listeners in order, and the new
  // state's thread is started (after, bounded, its previous one ended).
  bool go_to_state_from(BridgeConnectionState* from, uint64_t activation, State state,
                        const std::vector<ConnectionEvent>& events);
  // A connection event of activation of from; dropped (false) unless that
  // activation is current, so it never overtakes a later transition's.
  bool send_connection_event_from(BridgeConnectionState* from, uint64_t activation, ConnectionEvent event);
  ReturnCode set_connection_options_internal(const BridgeConnectionOptions* options);
  // The current state judges errors (owned from here on): true when it asks
  // for the request to be sent again.
  bool handle_errors(zubsdk_lib::UniqueVectorPtr<const Error> errors, bool flag);
  void start_executor();
  void stop_executor();
  std::shared_ptr<IHeartbeatManager> get_heartbeat_manager_internal();
  // Replaces the manager; the old one is detached (it polls no more and no
  // longer reaches this connection) and lives on while others hold it.
  void set_heartbeat_manager(std::shared_ptr<IHeartbeatManager> manager);
  // Logs, sends one SDKError (code, message) to the connection callback and
  // disconnects.
  void fatal_disconnect(ReturnCode code, const std::string& message);
  // Fills an unset user name from the user-name store (key bridge_id).
  void load_username_from_persistence(const char* bridge_id);
  // Stores the options' user name under bridge_id.
  void save_username_to_persistence(const char* bridge_id);

 protected:
  friend class BridgeConnectionState;

  // Takes ownership of the seven states (indexed by State) and marks the
  // table populated. Called once by the kind's constructor.
  void populate_states(std::unique_ptr<BridgeConnectionState> states[STATE_COUNT]);
  // Clears the table's populated mark under the write side of the
  // state-table lock (no state is called afterwards and waiters of
  // wait_for_state end), then, with no lock held, destroys every state in
  // table order, waits (bounded) for its threads and deletes it.
  void depopulate_states();
  BridgeConnectionState* get_state_object(State state);

  // Stores a bridge that accepted this connection (borrowed).
  void attach_bridge(IBridge* bridge);

  // handle_errors; the local kind adds its address check.
  virtual bool handle_errors_internal(zubsdk_lib::HttpRequest* request,
                                      zubsdk_lib::UniqueVectorPtr<const Error> errors, bool flag);
  // The request for path; the remote kind builds its own.
  virtual std::unique_ptr<zubsdk_lib::HttpRequest> create_request(
      const char* path, bool use_root, const std::map<std::string, std::string>& headers,
      zubsdk_lib::HttpRequestSecurityLevel security_level);
  // The connection's own proxy when set, else the SDK's when set.
  void apply_proxy(zubsdk_lib::HttpRequest* request);
  std::string create_url(const char* path, bool use_root) const;
  // Rewrites a request before it is sent again. Nothing here.
  virtual void update_request(zubsdk_lib::HttpRequest* request);
  // A new heartbeat manager for this connection (a HeartbeatManager with a
  // clone of version); tests may give another.
  virtual std::shared_ptr<IHeartbeatManager> make_heartbeat_manager(const BridgeVersion* version);

 private:
  // Why a request never left.
  std::unique_ptr<zubsdk_lib::HttpRequest> refuse(const char* message, IRequestCallback* callback);
  std::unique_ptr<zubsdk_lib::HttpRequest> send(zubsdk_lib::HttpRequestExecutor::RequestType type,
                                                const char* path, const char* body, zubsdk_lib::File* file,
                                                std::unique_ptr<zubsdk_lib::HttpRequest> request,
                                                IRequestCallback* callback);
  void handle_response(const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response,
                       const std::shared_ptr<zubsdk_lib::IRequestInfo>& info, IRequestCallback* callback);
  // Calls operation on the current state under the read side of the
  // state-table lock; false (nothing called) when the table is not populated.
  template <typename Operation>
  bool with_current_state(Operation&& operation);

  std::unique_ptr<BridgeConnectionState> _states[STATE_COUNT];  // written under the write lock
  std::atomic<State> _current_state{DISCONNECTED};
  // Replaced only by set_connection_options_internal (the disconnected state):
  // requests are not built while the connection changes its options.
  std::unique_ptr<BridgeConnectionOptions> _options;
  mutable zubsdk_lib::ReadWriteLock _state_table_lock;
  bool _populated = false;  // written under the write side of _state_table_lock

  // Serialises transitions, the connection events of the states and the
  // application's disconnect (so none falls between two states). Taken
  // inside the read side of the state-table lock; a stale state thread
  // never takes it (its calls are refused before), so a transition may wait
  // for such a thread while holding it.
  std::mutex _transition_mutex;
  std::mutex _state_mutex;  // pairs with _state_changed for wait_for_state
  std::condition_variable _state_changed;

  std::mutex _proxy_mutex;  // guards the three proxy fields
  std::string _proxy_address;
  int _proxy_port = 0;
  bool _proxy_set = false;

  zubsdk_lib::HttpRequestExecutor _executor;
  std::unique_ptr<EventDispatcher> _event_dispatcher;  // reset by destroy

  std::mutex _heartbeat_mutex;  // guards _heartbeat_manager
  std::shared_ptr<IHeartbeatManager> _heartbeat_manager;

  std::mutex _listener_mutex;  // guards _connection_callback and _listeners
  IBridgeConnectionCallback* _connection_callback = nullptr;
  zubsdk_lib::Vector<IBridgeConnectionCallback*> _listeners;

  std::atomic<IBridge*> _bridge{nullptr};
};

}  // namespace zubsdk
