#include "src/connection/bridgeconnection/state/BridgeConnectionState.h"

#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

BridgeConnectionState::BridgeConnectionState(BridgeConnection* connection, std::string name, bool connected,
                                             bool authenticated)
    : _connection(connection), _name(std::move(name)), _connected(connected), _authenticated(authenticated) {}

BridgeConnectionState::BridgeConnectionState(const BridgeConnectionState& other, std::string name, bool connected,
                                             bool authenticated)
    : BridgeConnectionState(other._connection, std::move(name), connected, authenticated) {}

BridgeConnectionState::~BridgeConnectionState() = default;

ReturnCode BridgeConnectionState::connect() { return RETURN_CODE_ALREADY_CONNECTED; }

void BridgeConnectionState::disconnect() { send_state_event(STATE_EVENT_DISCONNECT); }

BridgeConnectionState::ErrorHandlingResult BridgeConnectionState::handle_errors(
    zubsdk_lib::UniqueVectorPtr<const Error> /*errors*/, bool /*flag*/) {
  return ERROR_HANDLING_NONE;
}

void BridgeConnectionState::handle_clip_errors(zubsdk_lib::UniqueVectorPtr<const Error> /*errors*/) {}

ReturnCode BridgeConnectionState::set_connection_options(BridgeConnectionOptions* /*options*/) {
  return RETURN_CODE_NOT_ALLOWED;
}

void BridgeConnectionState::destroy() {}

void BridgeConnectionState::activate() {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnectionState::activate called for "
           << _name << log::endl;
  init();
  activate_internal();
}

void BridgeConnectionState::deactivate() { deactivate_internal(); }

void BridgeConnectionState::send_state_event(StateEvent event) {
  std::lock_guard<std::mutex> lock(_queue_mutex);
  _events.push_back(event);
  _pending = true;
  _queue_condition.notify_all();
}

BridgeConnectionState::StateEvent BridgeConnectionState::wait_for_next_event() {
  std::unique_lock<std::mutex> lock(_queue_mutex);
  _queue_condition.wait(lock, [this] { return !_events.empty() || _pending; });
  _pending = false;
  if (_events.empty()) return STATE_EVENT_NONE;
  const StateEvent event = _events.front();
  _events.pop_front();
  return event;
}

BridgeConnectionState::StateEvent BridgeConnectionState::wait_for_next_event_until(
    std::chrono::system_clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(_queue_mutex);
  _queue_condition.wait_until(lock, deadline, [this] { return !_events.empty() || _pending; });
  _pending = false;
  if (_events.empty()) return STATE_EVENT_NONE;
  const StateEvent event = _events.front();
  _events.pop_front();
  return event;
}

void BridgeConnectionState::start_event_loop() {}

void BridgeConnectionState::init() {}

void BridgeConnectionState::activate_internal() { start_event_loop(); }

void BridgeConnectionState::handle_state_event(StateEvent event) {
  if (event == STATE_EVENT_DISCONNECT) go_to_state(IBridgeConnection::DISCONNECTING);
}

void BridgeConnectionState::deactivate_internal() { send_state_event(STATE_EVENT_STOP); }

IBridge* BridgeConnectionState::get_bridge() { return _connection->get_bridge(); }

void BridgeConnectionState::go_to_state(IBridgeConnection::State state) { _connection->go_to_state(state); }

void BridgeConnectionState::send_connection_event(ConnectionEvent event) { _connection->send_connection_event(event); }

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
