/*
 * Runs the real BridgeConnection logic over stub states and lets a test replace single answers.
 * Each scriptable method reads its own atomic: NOT_SCRIPTED passes the call to the base class, and
 * another value is returned directly. Call counters rise in both cases. Teardown goes through
 * destroy_now, either early from a test or at the latest from the destructor.
 */
#include "test_support/connection/TestBridgeConnection.h"

#include <utility>

namespace zub_test {

namespace {

struct StateRow {
  const char* name;
  bool connected;
  bool authenticated;
};

// Indexed by IBridgeConnection::State.
const StateRow STATE_ROWS[zubsdk::IBridgeConnection::STATE_COUNT] = {
    {"Disconnected", false, false},   {"Connecting", false, false},
    {"Disconnecting", false, false},  {"Authenticating", true, false},
    {"Authenticated", true, true},    {"WaitingForAuthentication", true, false},
    {"RestoringConnection", false, true},
};

}  // namespace

TestBridgeConnection::TestBridgeConnection(const zubsdk::BridgeConnectionOptions* options, bool populate)
    : BridgeConnection(options) {
  // Leaves every entry of _stubs null, so stub() and current_stub() return null for such a
  // connection.
  if (!populate) return;
  std::unique_ptr<zubsdk::BridgeConnectionState> states[STATE_COUNT];
  for (int32_t i = 0; i < STATE_COUNT; ++i) {
    auto stub = std::make_unique<StubConnectionState>(this, STATE_ROWS[i].name, STATE_ROWS[i].connected,
                                                      STATE_ROWS[i].authenticated);
    // Only a borrowed pointer for the test's access; ownership goes into states and on to
    // populate_states.
    _stubs[i] = stub.get();
    states[i] = std::move(stub);
  }
  populate_states(states);
  // Must follow populate_states, so that the state table is filled before its first state becomes
  // active.
  _stubs[DISCONNECTED]->activate();
}

TestBridgeConnection::~TestBridgeConnection() {
  destroy_now();
  // Raised after the teardown, so a test that sees the flag knows that destroy_now has finished.
  if (_deleted_flag != nullptr) _deleted_flag->store(true);
}

// Scripting changes only what is reported: no state is activated, though current_stub() follows
// the scripted value.
TestBridgeConnection::State TestBridgeConnection::get_state() const {
  const int scripted = _scripted_state.load();
  return scripted == NOT_SCRIPTED ? BridgeConnection::get_state() : static_cast<State>(scripted);
}

void TestBridgeConnection::set_call_observer(std::function<void(const char* operation)> observer) {
  std::lock_guard<std::mutex> lock(_observer_mutex);
  _call_observer = std::move(observer);
}

// The observer is copied under the lock and called without it, so it may block, or replace itself
// through set_call_observer, without a deadlock.
void TestBridgeConnection::observe(const char* operation) {
  std::function<void(const char*)> observer;
  {
    std::lock_guard<std::mutex> lock(_observer_mutex);
    observer = _call_observer;
  }
  if (observer) observer(operation);
}

zubsdk::BridgeConnectionOptions* TestBridgeConnection::get_connection_options() {
  observe("get_connection_options");
  return BridgeConnection::get_connection_options();
}

std::shared_ptr<zubsdk::IHeartbeatManager> TestBridgeConnection::get_heartbeat_manager() {
  observe("get_heartbeat_manager");
  return BridgeConnection::get_heartbeat_manager();
}

bool TestBridgeConnection::get_is_connected() {
  const int scripted = _scripted_connected.load();
  return scripted == NOT_SCRIPTED ? BridgeConnection::get_is_connected() : scripted != 0;
}

bool TestBridgeConnection::get_is_authenticated() {
  const int scripted = _scripted_authenticated.load();
  return scripted == NOT_SCRIPTED ? BridgeConnection::get_is_authenticated() : scripted != 0;
}

zubsdk::ReturnCode TestBridgeConnection::connect() {
  ++connect_calls;
  const int scripted = _scripted_connect.load();
  return scripted == NOT_SCRIPTED ? BridgeConnection::connect() : static_cast<zubsdk::ReturnCode>(scripted);
}

void TestBridgeConnection::disconnect() {
  ++disconnect_calls;
  BridgeConnection::disconnect();
}

// A scripted answer returns at once and ignores both state and timeout_ms.
zubsdk::ReturnCode TestBridgeConnection::wait_for_state(State state, int timeout_ms) {
  ++wait_for_state_calls;
  const int scripted = _scripted_wait.load();
  return scripted == NOT_SCRIPTED ? BridgeConnection::wait_for_state(state, timeout_ms)
                                  : static_cast<zubsdk::ReturnCode>(scripted);
}

std::shared_ptr<FakeHeartbeatManager> TestBridgeConnection::install_heartbeat_manager() {
  auto manager = std::make_shared<FakeHeartbeatManager>();
  set_heartbeat_manager(manager);
  return manager;
}

// Runs once; the destructor's call does nothing if a test has already called it.
void TestBridgeConnection::destroy_now() {
  if (_destroyed) return;
  _destroyed = true;
  depopulate_states();
  // Cleared because the stubs belong to the state table just emptied, and the pointers must not
  // outlive them.
  for (auto& stub : _stubs) stub = nullptr;
  destroy();
}

void TestBridgeConnection::update_request(zubsdk_lib::HttpRequest* /*request*/) { ++update_request_calls; }

// The manager is made without a connection, so it records calls but starts no polls.
std::shared_ptr<zubsdk::IHeartbeatManager> TestBridgeConnection::make_heartbeat_manager(
    const zubsdk::BridgeVersion* /*version*/) {
  return std::make_shared<FakeHeartbeatManager>();
}

}  // namespace zub_test
