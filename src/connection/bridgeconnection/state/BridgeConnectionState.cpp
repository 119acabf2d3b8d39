/*
 * Gives a connection state its own event queue and a thread for each stay in the state, and
 * numbers these stays as activations. become_current opens the queue under a new number, activate
 * starts the thread, run carries the state's loop, and deactivate queues STOP and closes the
 * queue. Events carry the number they were sent under, so a late thread and a new one do not take
 * each other's events. _queue_mutex guards the queue and the changes of number, _activation_mutex
 * the thread bookkeeping. Transitions go back to the connection with the sender's number.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionState.h"

#include <algorithm>

#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "support/logging/Log.h"
#include "support/threading/ThreadGuard.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// The state and activation whose thread this is (null on other threads).
thread_local const BridgeConnectionState* t_running_state = nullptr;
thread_local uint64_t t_running_activation = 0;

}  // namespace

BridgeConnectionState::BridgeConnectionState(BridgeConnection* connection, std::string name, bool connected,
                                             bool authenticated)
    : _connection(connection), _name(std::move(name)), _connected(connected), _authenticated(authenticated) {}

// Takes over the connection pointer only; the other state keeps its queue, thread and activation
// number.
BridgeConnectionState::BridgeConnectionState(const BridgeConnectionState& other, std::string name, bool connected,
                                             bool authenticated)
    : BridgeConnectionState(other._connection, std::move(name), connected, authenticated) {}

// Destroying a std::thread that is still joinable terminates the program, so destroy() and
// end_threads() must come before this once the state has been activated.
BridgeConnectionState::~BridgeConnectionState() = default;

// The default suits states that are already under way; a state that can start a connect has to
// override it.
ReturnCode BridgeConnectionState::connect() { return RETURN_CODE_ALREADY_CONNECTED; }

// Only queues the wish and returns; the state's thread acts on it later. On a state that is not
// current the event is dropped.
void BridgeConnectionState::disconnect() { send_state_event(STATE_EVENT_DISCONNECT); }

BridgeConnectionState::ErrorHandlingResult BridgeConnectionState::handle_errors(
    zubsdk_lib::UniqueVectorPtr<const Error> /*errors*/, bool /*flag*/) {
  return ERROR_HANDLING_NONE;
}

void BridgeConnectionState::handle_clip_errors(zubsdk_lib::UniqueVectorPtr<const Error> /*errors*/) {}

ReturnCode BridgeConnectionState::set_connection_options(BridgeConnectionOptions* /*options*/) {
  return RETURN_CODE_NOT_ALLOWED;
}

// Asks the thread to stop without waiting; end_threads does the waiting. Clearing _current under
// the same lock keeps other events from queueing behind the STOP.
void BridgeConnectionState::destroy() {
  std::lock_guard<std::mutex> lock(_queue_mutex);
  _current.store(false);
  _events.push_back({STATE_EVENT_STOP, _activation.load()});
  _pending = true;
  _queue_condition.notify_all();
}

// Call it after destroy(), and not from a state thread, which cannot join itself.
void BridgeConnectionState::end_threads() {
  std::vector<std::thread> threads;
  {
    std::unique_lock<std::mutex> lock(_activation_mutex);
    // The time limit only decides whether the delay is logged; the joins below wait for the
    // threads in either case.
    if (!_finished_condition.wait_for(lock, get_answer_wait_limit(), [this] { return _running == 0; })) {
      // Every wait of a state thread is bounded, so the join below ends too.
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnectionState: thread of "
               << _name << " still running at teardown" << log::endl;
    }
    threads = std::move(_overdue);
    _overdue.clear();
    if (_thread.joinable()) threads.push_back(std::move(_thread));
  }
  // Joined with the lock released, because run needs _activation_mutex for its last step and would
  // otherwise block for good.
  for (std::thread& thread : threads) thread.join();
}

// May be called ahead of activate, so that events sent before the thread exists are kept under the
// new number. Going from 3 to 4, for example, events marked 3 are dropped and those sent from now
// on are marked 4.
void BridgeConnectionState::become_current() {
  std::lock_guard<std::mutex> lock(_queue_mutex);
  const uint64_t number = _activation.load() + 1;
  _activation.store(number);
  _current.store(true);
  drop_older_events(number);
  // Wakes a thread of an older activation, which now ends.
  _queue_condition.notify_all();
}

void BridgeConnectionState::activate() {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnectionState::activate called for "
           << _name << log::endl;
  if (!_current.load()) become_current();
  const uint64_t number = _activation.load();
  {
    std::unique_lock<std::mutex> lock(_activation_mutex);
    // A second activate for the same stay ends here, so one activation gets one thread.
    if (_started == number) return;
    _started = number;
    if (!_finished_condition.wait_for(lock, get_answer_wait_limit(), [this] { return _running == 0; })) {
      log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnectionState: earlier thread of "
               << _name << " still running" << log::endl;
    }
    if (_thread.joinable()) {
      // At 0 the earlier thread has finished its bookkeeping and no longer needs this mutex, so
      // joining under the lock cannot block on it. A thread still running is set aside for
      // end_threads, since assigning over a joinable std::thread terminates the program.
      if (_running == 0) {
        _thread.join();
      } else {
        _overdue.push_back(std::move(_thread));
      }
    }
    // Counted before the thread exists, so that end_threads also waits for one about to start.
    ++_running;
  }
  init();
  std::lock_guard<std::mutex> lock(_activation_mutex);
  // The number is captured by value because _activation may have moved on before the thread runs.
  _thread = std::thread([this, number] { run(number); });
}

void BridgeConnectionState::run(uint64_t number) {
  t_running_state = this;
  t_running_activation = number;
  // The bookkeeping below must run whatever the state's loop does.
  zubsdk_lib::run_guarded("BridgeConnectionState", [this] { activate_internal(); }, log::LOG_COMPONENT_TYPE_CORE);
  {
    std::lock_guard<std::mutex> lock(_queue_mutex);
    size_t dropped = 0;
    // Removes this activation's events only. With number 4 and a queue of {4, 5}, the first goes
    // and the second stays for the next thread. STOP is not counted, as it carries no lost work.
    for (auto it = _events.begin(); it != _events.end();) {
      if (it->activation == number && it->event != STATE_EVENT_STOP) ++dropped;
      it = it->activation == number ? _events.erase(it) : it + 1;
    }
    if (dropped > 0) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnectionState: " << _name
               << " dropped " << static_cast<uint64_t>(dropped) << " events left at its end" << log::endl;
    }
  }
  t_running_state = nullptr;
  std::lock_guard<std::mutex> lock(_activation_mutex);
  // Last step on purpose: once the count is 0, activate may join this thread and start the next.
  --_running;
  _finished_condition.notify_all();
}

// The queue is closed after deactivate_internal, so an override can still send an event of its
// own. The number stays the same, so the thread can still take what was queued before STOP.
void BridgeConnectionState::deactivate() {
  deactivate_internal();
  std::lock_guard<std::mutex> lock(_queue_mutex);
  _current.store(false);
}

// Takes all queued disconnects at once: two of them give a single true, and the loop will not
// handle them again.
bool BridgeConnectionState::take_unhandled_disconnect() {
  std::lock_guard<std::mutex> lock(_queue_mutex);
  const size_t before = _events.size();
  _events.erase(std::remove_if(_events.begin(), _events.end(),
                               [](const QueuedEvent& queued) { return queued.event == STATE_EVENT_DISCONNECT; }),
                _events.end());
  return _events.size() != before;
}

// The caller holds _queue_mutex. Numbers only rise and events are appended, so the older ones are
// at the front and the search can stop at the first that is not older.
void BridgeConnectionState::drop_older_events(uint64_t number) {
  size_t dropped = 0;
  while (!_events.empty() && _events.front().activation < number) {
    if (_events.front().event != STATE_EVENT_STOP) ++dropped;
    _events.pop_front();
  }
  if (dropped > 0) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnectionState: " << _name
             << " dropped " << static_cast<uint64_t>(dropped) << " stale events" << log::endl;
  }
}

void BridgeConnectionState::send_state_event(StateEvent event) {
  std::lock_guard<std::mutex> lock(_queue_mutex);
  // STOP passes even when the state is not current, because a thread may still have to be ended
  // then.
  if (!_current.load() && event != STATE_EVENT_STOP) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnectionState: " << _name
             << " is not current, event " << static_cast<int32_t>(event) << " dropped" << log::endl;
    return;
  }
  _events.push_back({event, _activation.load()});
  _pending = true;
  _queue_condition.notify_all();
}

// The lock must hold _queue_mutex; a null deadline waits without limit. NONE means the deadline
// passed, or a wake-up found the queue empty, as when take_unhandled_disconnect removed the event
// first.
BridgeConnectionState::StateEvent BridgeConnectionState::take_event(
    std::unique_lock<std::mutex>& lock, uint64_t number, const std::chrono::steady_clock::time_point* deadline) {
  auto ready = [&] {
    // Done inside the condition so that leftovers of an earlier stay do not pass for a new event.
    drop_older_events(number);
    return _activation.load() != number || !_events.empty() || _pending;
  };
  if (deadline == nullptr) {
    _queue_condition.wait(lock, ready);
  } else {
    _queue_condition.wait_until(lock, *deadline, ready);
  }
  // Checked before anything is touched: if this thread is 4 and the activation is now 5, the queue
  // and _pending belong to thread 5.
  if (_activation.load() != number) return STATE_EVENT_STOP;  // a newer activation took over
  _pending = false;
  if (_events.empty()) return STATE_EVENT_NONE;
  const StateEvent event = _events.front().event;
  _events.pop_front();
  return event;
}

BridgeConnectionState::StateEvent BridgeConnectionState::wait_for_next_event() {
  const uint64_t number = get_activation();
  std::unique_lock<std::mutex> lock(_queue_mutex);
  return take_event(lock, number, nullptr);
}

BridgeConnectionState::StateEvent BridgeConnectionState::wait_for_next_event_until(
    std::chrono::steady_clock::time_point deadline) {
  const uint64_t number = get_activation();
  std::unique_lock<std::mutex> lock(_queue_mutex);
  return take_event(lock, number, &deadline);
}

// On the state's own thread this is the number it was started with, even after a newer activation;
// on other threads it is the latest.
uint64_t BridgeConnectionState::get_activation() const {
  return t_running_state == this ? t_running_activation : _activation.load();
}

// False for a thread that was overtaken (started as 4, now 5) and also once the state has been
// deactivated.
bool BridgeConnectionState::is_current_activation() const {
  return _current.load() && _activation.load() == get_activation();
}

std::chrono::milliseconds BridgeConnectionState::get_answer_wait_limit() {
  const BridgeConnectionOptions* options = _connection->get_connection_options();
  // Without options the waits still need a bound, here 10 seconds.
  return options != nullptr ? options->get_answer_wait_limit() : std::chrono::milliseconds(10000);
}

void BridgeConnectionState::start_event_loop() {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeConnectionState::event loop started in state " << _name << log::endl;
  for (;;) {
    const StateEvent event = wait_for_next_event();
    // STOP is handed to the handler too, before the loop ends, so a state can clean up there; NONE
    // is skipped.
    if (event != STATE_EVENT_NONE) handle_state_event(event);
    if (event == STATE_EVENT_STOP) return;
  }
}
// Runs on the thread that calls activate, before this activation's own thread starts.
void BridgeConnectionState::init() {}

// An override that returns ends the activation's thread, and run then discards the events still
// queued for it.
void BridgeConnectionState::activate_internal() { start_event_loop(); }

// An override has to pass DISCONNECT on to this version or handle it itself, or disconnect() has
// no effect in that state.
void BridgeConnectionState::handle_state_event(StateEvent event) {
  if (event == STATE_EVENT_DISCONNECT) go_to_state(IBridgeConnection::DISCONNECTING);
}

void BridgeConnectionState::deactivate_internal() { send_state_event(STATE_EVENT_STOP); }

IBridge* BridgeConnectionState::get_bridge() { return _connection->get_bridge(); }

bool BridgeConnectionState::go_to_state(IBridgeConnection::State state, const std::vector<ConnectionEvent>& events) {
  return _connection->go_to_state_from(this, get_activation(), state, events);
}

bool BridgeConnectionState::send_connection_event(ConnectionEvent event) {
  return _connection->send_connection_event_from(this, get_activation(), event);
}

// Unlike events, errors go out without state or activation number, so a late thread's errors are
// not told apart here.
void BridgeConnectionState::send_connection_error(zubsdk_lib::UniqueVectorPtr<const Error> errors) {
  _connection->send_connection_error(std::move(errors));
}

ReturnCode BridgeConnectionState::set_connection_options_internal(const BridgeConnectionOptions* options) {
  return _connection->set_connection_options_internal(options);
}

std::shared_ptr<IHeartbeatManager> BridgeConnectionState::get_heartbeat_manager() {
  return _connection->get_heartbeat_manager_internal();
}

void BridgeConnectionState::set_heartbeat_manager(std::shared_ptr<IHeartbeatManager> manager) {
  _connection->set_heartbeat_manager(std::move(manager));
}

std::shared_ptr<IHeartbeatManager> BridgeConnectionState::make_heartbeat_manager(const BridgeVersion* version) {
  return _connection->make_heartbeat_manager(version);
}

void BridgeConnectionState::start_executor() { _connection->start_executor(); }

void BridgeConnectionState::stop_executor() { _connection->stop_executor(); }

BridgeConnectionOptions* BridgeConnectionState::get_connection_options() {
  return _connection->get_connection_options();
}

void BridgeConnectionState::load_username_from_persistence(const char* bridge_id) {
  _connection->load_username_from_persistence(bridge_id);
}

void BridgeConnectionState::save_username_to_persistence(const char* bridge_id) {
  _connection->save_username_to_persistence(bridge_id);
}

}  // namespace zubsdk
