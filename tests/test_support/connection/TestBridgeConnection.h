// A BridgeConnection whose seven states are StubConnectionStates, as a
// connection kind would fill them. It opens the protected seams to tests:
// linking a bridge, the heartbeat manager it makes (a FakeHeartbeatManager)
// and the requests it rewrites before a retry. Its destructor tears the
// state machine down and destroys the connection, as the kinds do.
//
// For bridge tests it can also be scripted: once set, get_state, the
// connected and authenticated flags, connect and wait_for_state answer what
// the test chose (wait_for_state at once, so a bridge's 30 s wait is not
// spent), and the destructor can raise a flag the test watches.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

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

  // Scripted answers; each replaces the real behaviour from then on.
  void script_state(State state) { _scripted_state.store(state); }
  void script_flags(bool connected, bool authenticated) {
    _scripted_connected.store(connected ? 1 : 0);
    _scripted_authenticated.store(authenticated ? 1 : 0);
  }
  void script_connect(zubsdk::ReturnCode answer) { _scripted_connect.store(answer); }
  void script_wait_for_state(zubsdk::ReturnCode answer) { _scripted_wait.store(answer); }
  // Set (true) when the connection is deleted; borrowed, must outlive it.
  void set_deleted_flag(std::atomic<bool>* flag) { _deleted_flag = flag; }
  // Installs the heartbeat manager the connection makes (a FakeHeartbeatManager).
  std::shared_ptr<FakeHeartbeatManager> install_heartbeat_manager();

  // Called with the operation's name ("get_connection_options",
  // "get_heartbeat_manager") on the calling thread whenever library code asks
  // for either, so a test can tell where another thread has got to (with a
  // lock held that the test knows of). Null removes it; replace it only
  // while nothing calls the connection concurrently or accept that a call
  // under way may still use the previous one.
  void set_call_observer(std::function<void(const char* operation)> observer);

  std::atomic<int> connect_calls{0};
  std::atomic<int> disconnect_calls{0};
  std::atomic<int> wait_for_state_calls{0};

  zubsdk::BridgeConnectionOptions* get_connection_options() override;
  std::shared_ptr<zubsdk::IHeartbeatManager> get_heartbeat_manager() override;
  State get_state() const override;
  bool get_is_connected() override;
  bool get_is_authenticated() override;
  zubsdk::ReturnCode connect() override;
  void disconnect() override;
  zubsdk::ReturnCode wait_for_state(State state, int timeout_ms) override;

 protected:
  void update_request(zubsdk_lib::HttpRequest* request) override;
  std::shared_ptr<zubsdk::IHeartbeatManager> make_heartbeat_manager(const zubsdk::BridgeVersion* version) override;

 private:
  static constexpr int NOT_SCRIPTED = 1000;

  StubConnectionState* _stubs[STATE_COUNT] = {};
  bool _destroyed = false;
  std::atomic<int> _scripted_state{NOT_SCRIPTED};
  std::atomic<int> _scripted_connected{NOT_SCRIPTED};
  std::atomic<int> _scripted_authenticated{NOT_SCRIPTED};
  std::atomic<int> _scripted_connect{NOT_SCRIPTED};
  std::atomic<int> _scripted_wait{NOT_SCRIPTED};
  std::atomic<bool>* _deleted_flag = nullptr;
  std::mutex _observer_mutex;  // guards _call_observer
  std::function<void(const char*)> _call_observer;

  void observe(const char* operation);
};

}  // namespace zub_test
