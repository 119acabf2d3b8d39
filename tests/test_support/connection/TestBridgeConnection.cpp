#include "test_support/connection/TestBridgeConnection.h"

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
  if (!populate) return;
  std::unique_ptr<zubsdk::BridgeConnectionState> states[STATE_COUNT];
  for (int32_t i = 0; i < STATE_COUNT; ++i) {
    auto stub = std::make_unique<StubConnectionState>(this, STATE_ROWS[i].name, STATE_ROWS[i].connected,
                                                      STATE_ROWS[i].authenticated);
    _stubs[i] = stub.get();
    states[i] = std::move(stub);
  }
  populate_states(states);
  _stubs[DISCONNECTED]->activate();
}

TestBridgeConnection::~TestBridgeConnection() { destroy_now(); }

void TestBridgeConnection::destroy_now() {
  if (_destroyed) return;
  _destroyed = true;
  depopulate_states();
  for (auto& stub : _stubs) stub = nullptr;
  destroy();
}

void TestBridgeConnection::update_request(zubsdk_lib::HttpRequest* /*request*/) { ++update_request_calls; }

std::shared_ptr<zubsdk::IHeartbeatManager> TestBridgeConnection::make_heartbeat_manager(
    const zubsdk::BridgeVersion* /*version*/) {
  return std::make_shared<FakeHeartbeatManager>();
}

}  // namespace zub_test
