// A BridgeConnection whose seven states are StubConnectionStates, as a
// connection kind would fill them. It opens the protected seams to tests:
// linking a bridge, the heartbeat manager it makes (a FakeHeartbeatManager)
// and the requests it rewrites before a retry. Its destructor tears the
// state machine down and destroys the connection, as the kinds do.
#pragma once

#include <atomic>
#include <memory>

#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "test_support/connection/FakeHeartbeatManager.h"
#include "test_support/connection/StubConnectionState.h"

namespace zub_test {

class TestBridgeConnection : public zubsdk::BridgeConnection {
 public:
  // populate false leaves the state table empty (routing answers for itself).
  explicit TestBridgeConnection(const zubsdk::BridgeConnectionOptions* options, bool populate = true);
  ~TestBridgeConnection() override;

  StubConnectionState* stub(State state) const { return _stubs[state]; }
  // The stub of the current state.
  StubConnectionState* current_stub() const { return _stubs[get_state()]; }
  void link_bridge(zubsdk::IBridge* bridge) { attach_bridge(bridge); }
  // Tears the state machine down now (waiters of wait_for_state end).
  void tear_down_states() { depopulate_states(); }
  void destroy_now();

  std::shared_ptr<zubsdk::IHeartbeatManager> make_manager() { return make_heartbeat_manager(nullptr); }
  std::atomic<int> update_request_calls{0};

 protected:
  void update_request(zubsdk_lib::HttpRequest* request) override;
  std::shared_ptr<zubsdk::IHeartbeatManager> make_heartbeat_manager(const zubsdk::BridgeVersion* version) override;

 private:
  StubConnectionState* _stubs[STATE_COUNT] = {};
  bool _destroyed = false;
};

}  // namespace zub_test
