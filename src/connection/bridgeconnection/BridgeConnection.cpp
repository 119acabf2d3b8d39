/*
 * Runs a bridge connection as a table of state objects, one of them current, to which connecting,
 * disconnecting and the judging of errors are routed. Routed calls hold the table's read lock, so
 * teardown waits for them, and transitions are serialised by a mutex of their own. Requests are
 * built from the current options, queued on the executor and come back through handle_response,
 * where the current state may ask for another try before the callback is answered. Events and
 * errors reach listeners through a dispatcher that only queues. States are populated before use,
 * and destroy ends the helpers in a fixed order.
 */
#include "src/connection/bridgeconnection/BridgeConnection.h"

#include <chrono>

#include "src/EnumNames.h"
#include "src/Sdk.h"
#include "src/connection/RequestCallbackDispatcher.h"
#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/connection/httperrorparser/HttpErrorParserProvider.h"
#include "src/connection/httperrorparser/IHttpErrorParser.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "src/domain/object/error/SDKError.h"
#include "src/heartbeatmanager/HeartbeatManager.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;
using zubsdk_lib::HttpRequest;
using zubsdk_lib::HttpRequestExecutor;
using zubsdk_lib::UniqueVectorPtr;

namespace {

constexpr char NULL_PATH[] = "BridgeConnection: the resource path is null";
constexpr char NULL_BODY[] = "BridgeConnection: body is null";
constexpr char NULL_FILE[] = "BridgeConnection: file is null";

void bridge_connection_log_error(const char* text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

void log_bridge_connection_debug(const char* text) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

unsigned int dispatcher_wait_ms(const BridgeConnectionOptions& options) {
  return static_cast<unsigned int>(options.get_timings().dispatcher_wait.count());
}

}  // namespace

// The options must not be null. They are cloned, so the caller keeps its own object and later
// changes to it do not reach this connection.
BridgeConnection::BridgeConnection(const BridgeConnectionOptions* options)
    : _options(options->clone()),
      _executor(options->get_max_retry_count()),
      _event_dispatcher(new EventDispatcher(dispatcher_wait_ms(*options))) {}

BridgeConnection::~BridgeConnection() = default;

// The heartbeat manager goes first, as its polls use this connection; then the executor, and last
// the dispatcher.
void BridgeConnection::destroy() {
  set_heartbeat_manager(nullptr);
  _executor.stop();
  std::unique_ptr<EventDispatcher> dispatcher;
  {
    std::lock_guard<std::mutex> lock(_listener_mutex);
    // Taken out under the lock but destroyed outside it: a listener call under way may itself need
    // _listener_mutex, and waiting for it with the mutex held would deadlock. From here on the
    // send methods find no dispatcher and drop what they are given.
    dispatcher = std::move(_event_dispatcher);
  }
  dispatcher.reset();  // waits for the listener calls under way
}

// Runs operation on the current state under the table's read lock, so the state object cannot be
// torn down meanwhile. Without a populated table or a current state object it returns false and
// operation does not run; callers therefore preset the result for that case, such as
// RETURN_CODE_NOT_ALLOWED. The operation must not populate or depopulate the table on this thread,
// since both need the write lock.
template <typename Operation>
bool BridgeConnection::with_current_state(Operation&& operation) {
  zubsdk_lib::UniqueReadLock lock(&_state_table_lock);
  if (!lock.owns_lock() || !_populated) return false;
  BridgeConnectionState* state = _states[_current_state.load()].get();
  if (state == nullptr) return false;
  operation(*state);
  return true;
}

// Takes ownership of the state objects and leaves the caller's array empty. _populated is set
// under the same write lock, so no routed call sees a half-filled table.
void BridgeConnection::populate_states(std::unique_ptr<BridgeConnectionState> states[STATE_COUNT]) {
  zubsdk_lib::UniqueWriteLock lock(&_state_table_lock);
  for (int32_t i = 0; i < STATE_COUNT; ++i) _states[i] = std::move(states[i]);
  _populated = true;
}

// Takes the table down in three steps: stop routing, end the states' threads, free the states. A
// second call returns early because _populated is already false.
void BridgeConnection::depopulate_states() {
  {
    zubsdk_lib::UniqueWriteLock lock(&_state_table_lock);
    if (!_populated) return;
    _populated = false;
  }
  {
    // The write lock is released before this mutex is taken. wait_for_state holds _state_mutex
    // while it asks for the read lock, so holding both here could leave the two waiting for each
    // other. The notification lets waiters see that the table is gone.
    std::lock_guard<std::mutex> lock(_state_mutex);
    _state_changed.notify_all();
  }
  // The state threads may still run into routed calls (which now do
  // nothing), so no lock is held while they end.
  for (auto& state : _states) {
    if (state == nullptr) continue;
    state->destroy();
    state->end_threads();
  }
  // A loop of its own, so that no state is freed before the threads of all of them have been
  // ended.
  for (auto& state : _states) state.reset();
}

// The pointer is borrowed and ends with depopulate_states. The range check matters because the
// value is used as an array index.
BridgeConnectionState* BridgeConnection::get_state_object(State state) {
  if (state < 0 || state >= STATE_COUNT) return nullptr;
  return _states[state].get();
}

IBridge* BridgeConnection::get_bridge() { return _bridge.load(); }

// The link is made from the bridge's side first, and this connection stores the pointer only when
// the bridge accepted it. An IBridge that is not the library's own Bridge is refused, since
// add_bridge_connection is called on that class. Null does not unlink; detach_bridge does that.
ReturnCode BridgeConnection::set_bridge(IBridge* bridge) {
  if (bridge == nullptr) return RETURN_CODE_NULL_PARAMETER;
  auto* library_bridge = dynamic_cast<Bridge*>(bridge);
  if (library_bridge == nullptr) return RETURN_CODE_NOT_SUPPORTED;
  const ReturnCode result = library_bridge->add_bridge_connection(this);
  if (result == RETURN_CODE_SUCCESS) attach_bridge(bridge);
  return result;
}

void BridgeConnection::attach_bridge(IBridge* bridge) { _bridge.store(bridge); }

void BridgeConnection::detach_bridge() { _bridge.store(nullptr); }

std::shared_ptr<IHeartbeatManager> BridgeConnection::get_heartbeat_manager() { return get_heartbeat_manager_internal(); }

std::shared_ptr<IHeartbeatManager> BridgeConnection::get_heartbeat_manager_internal() {
  std::lock_guard<std::mutex> lock(_heartbeat_mutex);
  return _heartbeat_manager;
}

// Swaps the manager under the lock and detaches the old one afterwards. Null removes the manager
// without a successor, as destroy does.
void BridgeConnection::set_heartbeat_manager(std::shared_ptr<IHeartbeatManager> manager) {
  std::shared_ptr<IHeartbeatManager> old;
  {
    std::lock_guard<std::mutex> lock(_heartbeat_mutex);
    old = std::move(_heartbeat_manager);
    _heartbeat_manager = std::move(manager);
    // Setting the manager already in place must stop here; going on would detach the very manager
    // that stays installed.
    if (old == _heartbeat_manager) return;
  }
  // Outside the lock: detaching waits for a poll in progress. A user still
  // holding the old manager keeps it alive, but it polls no more and never
  // reaches this connection again.
  if (old != nullptr) old->detach_connection();
}

// Only creates the manager; set_heartbeat_manager installs it. The manager gets a plain pointer to
// this connection, so it has to be detached before the connection ends.
std::shared_ptr<IHeartbeatManager> BridgeConnection::make_heartbeat_manager(const BridgeVersion* version) {
  return std::make_shared<HeartbeatManager>(this, version);
}

IBridgeConnection::State BridgeConnection::get_state() const { return _current_state.load(); }

bool BridgeConnection::get_is_connected() {
  bool connected = false;
  with_current_state([&](BridgeConnectionState& state) { connected = state.get_is_connected(); });
  return connected;
}

bool BridgeConnection::get_is_authenticated() {
  bool authenticated = false;
  with_current_state([&](BridgeConnectionState& state) { authenticated = state.get_is_authenticated(); });
  return authenticated;
}

BridgeConnectionType BridgeConnection::get_connection_type() const { return _options->get_connection_type(); }

// Borrowed: the object is replaced, and the old one freed, when set_connection_options_internal
// accepts new options.
BridgeConnectionOptions* BridgeConnection::get_connection_options() { return _options.get(); }

// Two connections are equal when their options are; the current state and the linked bridge do not
// count. Another implementation of the interface is never equal.
bool BridgeConnection::operator==(const IBridgeConnection& other) const {
  const auto* connection = dynamic_cast<const BridgeConnection*>(&other);
  return connection != nullptr && *_options == *connection->_options;
}

// Checks the bridge link before the options, so a connection lacking both reports the missing
// link. RETURN_CODE_NOT_ALLOWED stays the answer when no state is there to take the call.
ReturnCode BridgeConnection::connect() {
  if (get_bridge() == nullptr) return RETURN_CODE_CONNECTION_NOT_LINKED_TO_BRIDGE;
  if (_options == nullptr || !_options->is_valid()) return RETURN_CODE_INVALID_CONNECTION_OPTIONS;
  log_bridge_connection_debug("BridgeConnection: connect");
  ReturnCode result = RETURN_CODE_NOT_ALLOWED;
  with_current_state([&](BridgeConnectionState& state) { result = state.connect(); });
  return result;
}

void BridgeConnection::disconnect() {
  log_bridge_connection_debug("BridgeConnection: disconnect");
  zubsdk_lib::UniqueReadLock lock(&_state_table_lock);
  if (!lock.owns_lock() || !_populated) return;
  // Not beside a transition: a state being left hands the disconnect on.
  std::lock_guard<std::mutex> transition(_transition_mutex);
  BridgeConnectionState* state = _states[_current_state.load()].get();
  if (state != nullptr) state->disconnect();
}

// The current state decides whether new options are acceptable at the moment;
// set_connection_options_internal does the actual replacing.
ReturnCode BridgeConnection::set_connection_options(BridgeConnectionOptions* options) {
  ReturnCode result = RETURN_CODE_NOT_ALLOWED;
  with_current_state([&](BridgeConnectionState& state) {
    result = state.set_connection_options(options);
    // Only options the state took may set the budget of later requests.
    if (result == RETURN_CODE_SUCCESS && options != nullptr) {
      _executor.set_max_retries(options->get_max_retry_count());
    }
  });
  return result;
}

// The connection type is fixed for the connection's life: local options cannot replace remote ones
// or the other way round.
ReturnCode BridgeConnection::set_connection_options_internal(const BridgeConnectionOptions* options) {
  if (options == nullptr || !options->is_valid()) return RETURN_CODE_INVALID_CONNECTION_OPTIONS;
  if (options->get_connection_type() != _options->get_connection_type()) {
    bridge_connection_log_error("BridgeConnection: connection options are from a different connection type");
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // The clone is made before the old object is freed, so passing the connection's own options
  // works as well.
  _options.reset(options->clone());
  return RETURN_CODE_SUCCESS;
}

// Without an originating state the staleness check does not apply and the activation number is
// ignored.
void BridgeConnection::go_to_state(State state) { go_to_state_from(nullptr, 0, state, {}); }

// Moves to state on behalf of the activation of from that asked for it, and answers true only if
// the move took place. It is refused for a value out of range, a stale request or an unpopulated
// table. The events belong to the move and are sent only with it.
bool BridgeConnection::go_to_state_from(BridgeConnectionState* from, uint64_t activation, State state,
                                        const std::vector<ConnectionEvent>& events) {
  if (state < 0 || state >= STATE_COUNT) return false;
  // The flag alone is not enough, because a state can be left and entered again. A thread started
  // under activation 3 finds the state current once more, but with number 4, and is turned away.
  auto stale = [&] { return from != nullptr && (!from->_current.load() || from->_activation.load() != activation); };
  // A stale thread is turned away before any lock: a transition may be
  // waiting for it to end.
  if (stale()) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnection: transition of "
             << from->get_name() << " ignored, the state was left" << log::endl;
    return false;
  }
  bool moved = false;
  with_current_state([&](BridgeConnectionState& current) {
    // Held to the end of the move. The state methods called below must therefore not begin another
    // transition, or send through send_connection_event_from, on this thread.
    std::lock_guard<std::mutex> transition(_transition_mutex);
    // Asked again because another transition may have finished while this thread waited for the
    // mutex.
    if (stale() || (from != nullptr && from != &current)) return;
    BridgeConnectionState* next = _states[state].get();
    _current_state.store(state);
    // The new state takes events from here on; leaving the same state first
    // ends its activation before the new one begins.
    bool disconnect_asked = false;
    if (next == &current) {
      current.deactivate();
      next->become_current();
    } else {
      if (next != nullptr) next->become_current();
      current.deactivate();
      disconnect_asked = current.take_unhandled_disconnect();
    }
    {
      // The new state is stored before this mutex is taken and the waiters are notified under it,
      // so a thread in wait_for_state cannot miss the change between its check and its sleep.
      std::lock_guard<std::mutex> lock(_state_mutex);
      _state_changed.notify_all();
    }
    // Queued before the new thread can send its own; the dispatcher only
    // queues here and never calls back.
    for (ConnectionEvent event : events) send_connection_event(event);
    if (next != nullptr) next->activate();
    // A disconnect the old state took but never acted on is the new state's
    // to act on, unless the connection is on its way down anyway.
    if (disconnect_asked && next != nullptr && state != DISCONNECTED && state != DISCONNECTING) next->disconnect();
    moved = true;
  });
  return moved;
}

// Sends event only while the given activation of from lasts; from must not be null. A dropped
// event is logged and answered with false.
bool BridgeConnection::send_connection_event_from(BridgeConnectionState* from, uint64_t activation,
                                                  ConnectionEvent event) {
  auto stale = [&] { return !from->_current.load() || from->_activation.load() != activation; };
  bool sent = false;
  if (!stale()) {
    // Transitions send their own events under this mutex too, so an event of the old state cannot
    // slip in behind those of the new one.
    std::lock_guard<std::mutex> transition(_transition_mutex);
    if (!stale()) {
      send_connection_event(event);
      sent = true;
    }
  }
  if (!sent) {
    const char* name = EnumNames::lookup(event);
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnection: event "
             << (name != nullptr ? name : "(nullptr)") << " of " << from->get_name()
             << " dropped, the state was left" << log::endl;
  }
  return sent;
}

// Blocks until state is current, the table is taken down or the time is up. RETURN_CODE_ERROR
// means teardown, RETURN_CODE_REQUEST_TIMED_OUT that the table still stands but the state was not
// reached. The condition is tested before any sleep, so a time-out of 0 simply reports the present
// situation. The steady clock keeps changes of the system time from stretching or cutting the
// wait.
ReturnCode BridgeConnection::wait_for_state(State state, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  std::unique_lock<std::mutex> lock(_state_mutex);
  // _populated is written under the write lock; reading it here under the
  // read lock would hold that across the wait, so teardown's notify after
  // its write is what this wait relies on.
  auto populated = [this] {
    zubsdk_lib::UniqueReadLock table(&_state_table_lock);
    return table.owns_lock() && _populated;
  };
  _state_changed.wait_until(lock, deadline, [&] { return _current_state.load() == state || !populated(); });
  // Read afresh instead of trusting the wake-up: the state may have moved on since, and then the
  // call does not report success.
  if (_current_state.load() == state && populated()) return RETURN_CODE_SUCCESS;
  return populated() ? RETURN_CODE_REQUEST_TIMED_OUT : RETURN_CODE_ERROR;
}

// Queues event once per entry in the listener list. Keeping the mutex is possible because
// dispatching only queues; after destroy the event is dropped.
void BridgeConnection::send_connection_event(ConnectionEvent event) {
  std::lock_guard<std::mutex> lock(_listener_mutex);
  if (_event_dispatcher == nullptr) return;
  for (IBridgeConnectionCallback* listener : _listeners) {
    // A null connection callback is put into the list as well, so entries can be null.
    if (listener == nullptr) continue;
    const char* name = EnumNames::lookup(event);
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnection: dispatch connection event "
             << (name != nullptr ? name : "(nullptr)") << log::endl;
    _event_dispatcher->dispatch_connection_event(this, listener, event);
  }
}

// Unlike events, errors go to the connection callback alone, not to the other listeners. Without a
// callback they are dropped.
void BridgeConnection::send_connection_error(UniqueVectorPtr<const Error> errors) {
  std::lock_guard<std::mutex> lock(_listener_mutex);
  if (_event_dispatcher == nullptr || _connection_callback == nullptr) return;
  _event_dispatcher->dispatch_connection_error(this, _connection_callback, errors);
}

bool BridgeConnection::handle_errors_internal(HttpRequest* /*request*/, UniqueVectorPtr<const Error> errors,
                                              bool flag) {
  return handle_errors(std::move(errors), flag);
}

// Passes the errors to the current state and answers whether the request should be tried again.
// With no state to ask, the answer is false, so a request ending during teardown is not repeated.
bool BridgeConnection::handle_errors(UniqueVectorPtr<const Error> errors, bool flag) {
  bool retry = false;
  with_current_state([&](BridgeConnectionState& state) {
    retry = state.handle_errors(std::move(errors), flag) == BridgeConnectionState::ERROR_HANDLING_RETRY;
  });
  return retry;
}

// The state takes ownership of what it judges while the caller keeps its list, hence the clones.
// Null entries are skipped, and an empty list still reaches the state.
void BridgeConnection::handle_clip_errors(const zubsdk_lib::Vector<const Error*>& errors) {
  with_current_state([&](BridgeConnectionState& state) {
    UniqueVectorPtr<const Error> clones;
    for (const Error* error : errors) {
      if (error != nullptr) clones.push_back(error->clone());
    }
    state.handle_clip_errors(std::move(clones));
  });
}

// Marks the state and activation under which a request is made, so that its answer can later be
// matched with them. Activation 0 stands for none, either without a state or in the middle of a
// transition; the errors of such a request are not judged.
BridgeConnection::RequestTag BridgeConnection::get_request_tag() {
  RequestTag tag;
  with_current_state([&](BridgeConnectionState& state) {
    tag.state = _current_state.load();
    // A state not yet current has not taken its new activation number.
    tag.activation = state._current.load() ? state._activation.load() : 0;
  });
  return tag;
}

// Judges the errors only if the activation that made the request still lasts. An answer tagged
// with activation 5 that arrives after the same state was entered again as 6 says nothing about
// the new activation and is logged instead.
void BridgeConnection::handle_clip_errors(const zubsdk_lib::Vector<const Error*>& errors, const RequestTag& tag) {
  with_current_state([&](BridgeConnectionState& state) {
    if (tag.activation == 0 || tag.state != _current_state.load() || !state._current.load() ||
        tag.activation != state._activation.load()) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeConnection: handle_clip_errors: answer of a request made before the state "
               << state.get_name() << " began, not judged" << log::endl;
      return;
    }
    UniqueVectorPtr<const Error> clones;
    for (const Error* error : errors) {
      if (error != nullptr) clones.push_back(error->clone());
    }
    state.handle_clip_errors(std::move(clones));
  });
}

void BridgeConnection::start_executor() { _executor.start(); }

void BridgeConnection::stop_executor() { _executor.stop(); }

// The error is queued before the disconnect begins, so it comes ahead of the events the disconnect
// causes. disconnect takes the transition mutex, so this must not be called from within a
// transition.
void BridgeConnection::fatal_disconnect(ReturnCode code, const std::string& message) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnection: Fatal disconnect - "
           << message << log::endl;
  UniqueVectorPtr<const Error> errors;
  errors.push_back(new SDKError(code, message.c_str()));
  send_connection_error(std::move(errors));
  disconnect();
}

// Duplicates are kept: a listener added twice gets each event twice, and a single remove call
// takes out both entries.
void BridgeConnection::add_bridge_connection_listener(IBridgeConnectionCallback* listener) {
  std::lock_guard<std::mutex> lock(_listener_mutex);
  _listeners.push_back(listener);
}

// Waiting for the listener's running calls happens after the mutex is released, since such a call
// may itself need the mutex to finish.
void BridgeConnection::remove_bridge_connection_listener(IBridgeConnectionCallback* listener) {
  EventDispatcher* dispatcher = nullptr;
  {
    std::lock_guard<std::mutex> lock(_listener_mutex);
    dispatcher = _event_dispatcher.get();
    zubsdk_lib::Vector<IBridgeConnectionCallback*> kept;
    for (IBridgeConnectionCallback* entry : _listeners) {
      if (entry != listener) kept.push_back(entry);
    }
    _listeners = std::move(kept);
  }
  // Nothing is dispatched to it from here on; wait for its calls under way.
  // The dispatcher is only taken away by destroy, which the owner does not
  // run beside other calls.
  if (dispatcher != nullptr && listener != nullptr) dispatcher->forget_listener(listener);
}

// The callback is also entered as a listener, so it gets events as well as errors. The previous
// one leaves the list completely, including entries made through add_bridge_connection_listener.
void BridgeConnection::set_bridge_connection_callback(IBridgeConnectionCallback* callback) {
  IBridgeConnectionCallback* previous = nullptr;
  EventDispatcher* dispatcher = nullptr;
  {
    std::lock_guard<std::mutex> lock(_listener_mutex);
    dispatcher = _event_dispatcher.get();
    previous = _connection_callback;
    if (previous != nullptr) {
      zubsdk_lib::Vector<IBridgeConnectionCallback*> kept;
      for (IBridgeConnectionCallback* entry : _listeners) {
        if (entry != previous) kept.push_back(entry);
      }
      _listeners = std::move(kept);
    }
    _connection_callback = callback;
    _listeners.push_back(callback);
  }
  // Setting the same callback again only renews its single entry; its queued calls are not to be
  // forgotten then.
  if (previous != nullptr && previous != callback && dispatcher != nullptr) dispatcher->forget_listener(previous);
}

// Applies to requests created from now on. A null address is stored as "" but still counts as a
// set proxy, so it takes precedence over the SDK's setting; clear_proxy_settings returns to that
// one.
void BridgeConnection::set_proxy(const char* address, int port) {
  std::lock_guard<std::mutex> lock(_proxy_mutex);
  _proxy_address = address != nullptr ? address : "";
  _proxy_port = port;
  _proxy_set = true;
}

void BridgeConnection::clear_proxy_settings() {
  std::lock_guard<std::mutex> lock(_proxy_mutex);
  _proxy_address.clear();
  _proxy_port = 0;
  _proxy_set = false;
}

std::string BridgeConnection::create_url(const char* path, bool use_root) const {
  return (use_root ? _options->get_connection_string_root() : _options->get_connection_string()) +
         (path != nullptr ? path : "");
}

// Time-outs and proxy are read at this moment; a later change of options or proxy does not alter a
// request already created.
std::unique_ptr<HttpRequest> BridgeConnection::create_request(const char* path, bool use_root,
                                                              const std::map<std::string, std::string>& headers,
                                                              zubsdk_lib::HttpRequestSecurityLevel security_level) {
  auto request = std::make_unique<HttpRequest>(create_url(path, use_root), _options->get_connect_timeout(),
                                               _options->get_receive_timeout(), _options->get_request_timeout(),
                                               true, security_level);
  apply_proxy(request.get());
  for (const auto& header : headers) request->add_header_field(header.first, header.second);
  return request;
}

// The connection's own proxy wins over the SDK-wide one; with neither set the request is left as
// it is.
void BridgeConnection::apply_proxy(HttpRequest* request) {
  std::lock_guard<std::mutex> lock(_proxy_mutex);
  if (_proxy_set) {
    request->set_proxy(_proxy_address, _proxy_port);
  } else if (Sdk::proxy_is_set()) {
    std::unique_ptr<char[]> address = Sdk::get_proxy_address();
    request->set_proxy(address != nullptr ? address.get() : "", static_cast<int32_t>(Sdk::get_proxy_port()));
  }
}

// Called by handle_response just before a request is queued for another try. Here it goes out
// again unchanged.
void BridgeConnection::update_request(HttpRequest* /*request*/) {}

// Answers the callback on the calling thread before returning, so the application hears of the
// refusal before it sees the null result.
std::unique_ptr<HttpRequest> BridgeConnection::refuse(const char* message, IRequestCallback* callback) {
  bridge_connection_log_error(message);
  RequestCallbackDispatcher::dispatch(callback, message);
  return nullptr;
}

// Queues the request and hands its ownership back to the caller. The executor gets a plain
// pointer, and handle_response reaches the request again through info, so the caller has to keep
// the object until the answer has been handled.
std::unique_ptr<HttpRequest> BridgeConnection::send(HttpRequestExecutor::RequestType type, const char* path,
                                                    const char* body, zubsdk_lib::File* file,
                                                    std::unique_ptr<HttpRequest> request,
                                                    IRequestCallback* callback) {
  _executor.add(
      request.get(), type,
      [this, callback](const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response,
                       std::shared_ptr<zubsdk_lib::IRequestInfo> info) {
        handle_response(error, response, info, callback);
      },
      path, body, file);
  return request;
}

std::unique_ptr<HttpRequest> BridgeConnection::do_get(const char* path, IRequestCallback* callback,
                                                      zubsdk_lib::HttpRequestSecurityLevel security_level) {
  if (path == nullptr) return refuse(NULL_PATH, callback);
  return send(HttpRequestExecutor::REQUEST_TYPE_GET, path, nullptr, nullptr,
              create_request(path, false, {}, security_level), callback);
}

std::unique_ptr<HttpRequest> BridgeConnection::do_delete(const char* path, IRequestCallback* callback,
                                                         zubsdk_lib::HttpRequestSecurityLevel security_level) {
  if (path == nullptr) return refuse(NULL_PATH, callback);
  return send(HttpRequestExecutor::REQUEST_TYPE_DELETE, path, nullptr, nullptr,
              create_request(path, false, {}, security_level), callback);
}

// An empty body is sent as it is; only a null one is refused. The path is checked first, so with
// both null the path is reported.
std::unique_ptr<HttpRequest> BridgeConnection::do_post(const char* path, const char* body,
                                                       IRequestCallback* callback,
                                                       zubsdk_lib::HttpRequestSecurityLevel security_level) {
  if (path == nullptr) return refuse(NULL_PATH, callback);
  if (body == nullptr) return refuse(NULL_BODY, callback);
  return send(HttpRequestExecutor::REQUEST_TYPE_POST, path, body, nullptr,
              create_request(path, false, {}, security_level), callback);
}

std::unique_ptr<HttpRequest> BridgeConnection::do_put(const char* path, const char* body,
                                                      IRequestCallback* callback,
                                                      zubsdk_lib::HttpRequestSecurityLevel security_level) {
  if (path == nullptr) return refuse(NULL_PATH, callback);
  if (body == nullptr) return refuse(NULL_BODY, callback);
  return send(HttpRequestExecutor::REQUEST_TYPE_PUT, path, body, nullptr,
              create_request(path, false, {}, security_level), callback);
}

// The body is ignored for GET and DELETE.
std::unique_ptr<HttpRequest> BridgeConnection::do_request(RequestType type, const char* path, const char* body,
                                                          IRequestCallback* callback,
                                                          zubsdk_lib::HttpRequestSecurityLevel security_level) {
  switch (type) {
    case REQUEST_TYPE_GET:
      return do_get(path, callback, security_level);
    case REQUEST_TYPE_PUT:
      return do_put(path, body, callback, security_level);
    case REQUEST_TYPE_POST:
      return do_post(path, body, callback, security_level);
    case REQUEST_TYPE_DELETE:
      return do_delete(path, callback, security_level);
  }
  return nullptr;
}

// Fetches with the caller's receive and request time-outs in place of those from the options; the
// connect time-out stays that of the options. With use_root the path is appended to the connection
// string's root, outside the user name's part of the URL.
std::unique_ptr<HttpRequest> BridgeConnection::do_get_internal(const char* path, bool use_root,
                                                               const std::map<std::string, std::string>& headers,
                                                               int receive_timeout, int request_timeout,
                                                               IRequestCallback* callback,
                                                               zubsdk_lib::HttpRequestSecurityLevel security_level) {
  if (path == nullptr) {
    bridge_connection_log_error(NULL_PATH);
    return nullptr;
  }
  auto request = create_request(path, use_root, headers, security_level);
  request->set_receive_timeout(receive_timeout);
  request->set_request_timeout(request_timeout);
  return send(HttpRequestExecutor::REQUEST_TYPE_GET, path, nullptr, nullptr, std::move(request), callback);
}

// Uploads a file, which is required, while body is passed on even when null. The time-outs are
// replaced as in do_get_internal.
std::unique_ptr<HttpRequest> BridgeConnection::do_post_internal(const char* path, bool use_root, const char* body,
                                                                zubsdk_lib::File* file,
                                                                const std::map<std::string, std::string>& headers,
                                                                int receive_timeout, int request_timeout,
                                                                IRequestCallback* callback,
                                                                zubsdk_lib::HttpRequestSecurityLevel security_level) {
  if (path == nullptr) return refuse(NULL_PATH, callback);
  if (file == nullptr) return refuse(NULL_FILE, callback);
  auto request = create_request(path, use_root, headers, security_level);
  request->set_receive_timeout(receive_timeout);
  request->set_request_timeout(request_timeout);
  return send(HttpRequestExecutor::REQUEST_TYPE_POST, path, body, file, std::move(request), callback);
}

// Turns an answer into at most one error, lets the current state judge it, and then either repeats
// the request or answers the callback.
void BridgeConnection::handle_response(const zubsdk_lib::HttpRequestError& error,
                                       const zubsdk_lib::IHttpResponse& response,
                                       const std::shared_ptr<zubsdk_lib::IRequestInfo>& info,
                                       IRequestCallback* callback) {
  std::unique_ptr<Error> error_object;
  // A transport error comes before the status code. Otherwise codes from 400 up count as errors: a
  // 404 goes to the parser, a 302 does not. Without a parser the error list stays empty and the
  // callback has just the response to go by.
  if (error.get_code() != zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE) {
    error_object = HttpRequestError::import(error);
  } else if (response.get_status_code() >= 400) {
    std::unique_ptr<IHttpErrorParser> parser = HttpErrorParserProvider::get_parser(get_connection_type());
    if (parser == nullptr) {
      bridge_connection_log_error("BridgeConnection::response_callback: No error parser found");
    } else {
      const std::string body(response.get_body() != nullptr ? response.get_body() : "", response.get_body_size());
      error_object = parser->parse(static_cast<unsigned int>(response.get_status_code()), body.c_str());
    }
  }

  // The state consumes the original, so the callback's copy has to be made before that.
  std::unique_ptr<Error> for_caller(error_object != nullptr ? error_object->clone() : nullptr);
  UniqueVectorPtr<const Error> for_state;
  if (error_object != nullptr) for_state.push_back(error_object.release());

  // The state is asked about successful answers too, with an empty list. The countdown is reached
  // only when the state wants a retry, so other answers do not touch the retry budget. On a retry
  // the callback is not called for this attempt.
  if (handle_errors_internal(info->get_request(), std::move(for_state), true) && info->retry_countdown() > 0) {
    update_request(info->get_request());
    _executor.add(info);
    return;
  }

  if (callback == nullptr) return;
  UniqueVectorPtr<const Error> errors;
  // A cancelled request still answers its callback, but with an empty error list; the state has
  // seen the cancellation above.
  if (error.get_code() != zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_CANCELED && for_caller != nullptr) {
    errors.push_back(for_caller.release());
  }
  (*callback)(std::move(errors), response);
}

// A user name already in the options takes precedence over the stored one, so the persistence is
// not even asked then. A null bridge id leaves the options as they are.
void BridgeConnection::load_username_from_persistence(const char* bridge_id) {
  log_bridge_connection_debug("BridgeConnection: attempt to load username from persistence");
  if (_options->get_user_name() != nullptr) {
    log_bridge_connection_debug("BridgeConnection: username has already been set, will not load from persistence.");
    return;
  }
  if (bridge_id == nullptr) return;
  const std::string user_name = BridgeConnectionPersistence::retrieve_username_for_bridge_id(bridge_id);
  // An empty answer keeps the unset form.
  if (!user_name.empty()) _options->set_user_name(user_name.c_str());
}

// Needs both the bridge id and a user name. There is no return value, so a failure shows only in
// the log, where the message names each missing part.
void BridgeConnection::save_username_to_persistence(const char* bridge_id) {
  const char* user_name = _options->get_user_name();
  if (bridge_id != nullptr && user_name != nullptr) {
    // The user name is the bridge's access credential: never logged.
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnection: saving username \"***\""
             << " to persistence: \"" << bridge_id << "\"" << log::endl;
    BridgeConnectionPersistence::persist_username_for_bridge_id(user_name, bridge_id);
    return;
  }
  std::string message = "BridgeConnection: saving to persistence failed; ";
  if (bridge_id == nullptr) message += " bridge id not defined";
  if (user_name == nullptr) message += " usename not defined";
  bridge_connection_log_error(message.c_str());
}

}  // namespace zubsdk
