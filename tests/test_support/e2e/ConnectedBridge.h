// ConnectedBridge is the fixture of the end-to-end roads: the simulator's
// core with the small model on loopback, and a Bridge with a real local
// connection (real HTTP client, real heartbeat manager) that is paired and
// connected, its model current. A road over another connection overrides
// make_connection (see RemoteConnectedBridge). Timings are shrunk so each road takes
// well under a second of waiting; every wait is a condition wait with a
// time-out.
//
// Member order: the listeners outlive the bridge, the bridge (and the
// connection it owns) goes before the simulator.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "simulator/core/BridgeSimulator.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/LocalBridgeConnection.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/device/light/LightState.h"
#include "support/persistence/Persistence.h"
#include "test_support/TestSupport.h"
#include "test_support/bridge/ConnectionEventRecorder.h"
#include "test_support/domain/StateEventRecorder.h"

namespace zub_test {

class ConnectedBridge : public ::testing::Test {
 public:
  static constexpr const char* USER = "e2eUser7d21";
  static constexpr const char* BRIDGE_ID = "00AA11FFFEBB22CC";  // the small model's
  static constexpr std::chrono::milliseconds WAIT{10000};

  void SetUp() override {
    use_temp_storage_location("e2e-road");
    ASSERT_TRUE(simulator.start());
    simulator.add_user(USER);
    options = road_connection_options(simulator.get_host(), USER);
  }

  // Options of a local connection to host as user with the shrunk timings
  // of the roads.
  static std::unique_ptr<zubsdk::LocalBridgeConnectionOptions> road_connection_options(const std::string& host,
                                                                                      const char* user) {
    auto made = std::make_unique<zubsdk::LocalBridgeConnectionOptions>(host.c_str(), "app", "device");
    made->set_user_name(user);
    made->set_all_timeouts(2, 2, 2);
    made->set_max_retry_count(0);
    zubsdk::ConnectionTimings timings;
    timings.pairing_retry = std::chrono::milliseconds(50);
    timings.recovery_poll = std::chrono::milliseconds(100);
    timings.dispatcher_wait = std::chrono::milliseconds(200);
    timings.heartbeat_tick = std::chrono::milliseconds(20);
    timings.heartbeat_floor = std::chrono::milliseconds(50);
    made->set_timings(timings);
    return made;
  }
  void TearDown() override { disconnect_and_release_bridge(); }

  // An application disconnects before it lets its bridge go. Tests that need
  // the bridge gone before their last checks call it themselves; a second
  // call (the TearDown after them) finds no bridge and does nothing.
  void disconnect_and_release_bridge() {
    if (bridge != nullptr && connection != nullptr) {
      bridge->disconnect(connection->get_connection_type());
      EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, connection->wait_for_state(zubsdk::IBridgeConnection::DISCONNECTED, 10000));
    }
    bridge.reset();
  }

  // Makes the bridge (of bridge_id, which the simulator then reports) and
  // its linked connection, connects and waits for AUTHENTICATED and the
  // first full configuration.
  void connect(const char* bridge_id = BRIDGE_ID) {
    simulator.set_bridge_id(std::string(bridge_id));
    bridge = std::make_unique<zubsdk::Bridge>(bridge_id);
    std::unique_ptr<zubsdk::BridgeConnection> owned = make_connection();
    ASSERT_NE(nullptr, owned);
    owned->add_bridge_connection_listener(&listener);
    ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, owned->set_bridge(bridge.get()));
    connection = owned.release();  // the bridge's from here on
    bridge->set_bridge_connection_callback(&callback);
    ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, bridge->add_bridge_state_updated_callback(&states));
    // Events of earlier connections (a test may connect again) do not count.
    const auto authenticated = events();
    const size_t authenticated_before = static_cast<size_t>(
        std::count(authenticated.begin(), authenticated.end(), zubsdk::CONNECTION_EVENT_AUTHENTICATED));
    const size_t states_before = states.deliveries.count();
    ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, bridge->connect(connection->get_connection_type()));
    ASSERT_TRUE(heard(zubsdk::CONNECTION_EVENT_AUTHENTICATED, authenticated_before + 1));
    // A bridge object whose id has a stored model starts initialised from
    // it; the first full configuration is what makes the model current.
    ASSERT_TRUE(state_event(zubsdk::BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG, states_before));
  }

  // The connection connect() links to the bridge, not yet linked.
  virtual std::unique_ptr<zubsdk::BridgeConnection> make_connection() {
    return std::make_unique<zubsdk::LocalBridgeConnection>(options.get());
  }

  // True once event was heard at least times times.
  bool heard(zubsdk::ConnectionEvent event, size_t times = 1) const {
    return until(listener, [&] {
      size_t count = 0;
      for (const auto& notice : listener.events()) count += !notice.value.is_error && notice.value.event == event;
      return count >= times;
    });
  }
  // The connection events heard, in order.
  std::vector<zubsdk::ConnectionEvent> events() const {
    std::vector<zubsdk::ConnectionEvent> result;
    for (const auto& notice : listener.events()) {
      if (!notice.value.is_error) result.push_back(notice.value.event);
    }
    return result;
  }
  // True once a state event equal to event arrived at a position from on.
  bool state_event(zubsdk::BridgeStateUpdatedEvent event, size_t from = 0) const {
    return until(states.deliveries, [&] {
      const auto all = states.events();
      return std::find(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end(), event) !=
             all.end();
    });
  }

  // Light id's state as the model holds it (null when it holds none).
  std::unique_ptr<zubsdk::LightState> light_state(const char* id) const {
    const zubsdk::clip::String identifier(id);
    const std::unique_ptr<zubsdk::IDevice> light =
        bridge->get_state()->get_device(zubsdk::DOMAIN_TYPE_LIGHT, &identifier);
    const auto* state = light != nullptr ? dynamic_cast<const zubsdk::LightState*>(light->get_state()) : nullptr;
    return state != nullptr ? std::unique_ptr<zubsdk::LightState>(state->clone()) : nullptr;
  }
  std::unique_ptr<zubsdk::IDevice> light(const char* id) const {
    const zubsdk::clip::String identifier(id);
    return bridge->get_state()->get_device(zubsdk::DOMAIN_TYPE_LIGHT, &identifier);
  }
  // A new copy of sensor id as the bridge state holds it; null when none.
  std::unique_ptr<zubsdk::IDevice> sensor(const char* id) const {
    const zubsdk::clip::String identifier(id);
    return bridge->get_state()->get_device(zubsdk::DOMAIN_TYPE_SENSOR, &identifier);
  }

  // The simulator's logged requests of method on path.
  std::vector<zubsim::SimRequest> requests(const std::string& method, const std::string& path) const {
    std::vector<zubsim::SimRequest> found;
    for (const auto& request : simulator.get_requests()) {
      if (request.method == method && request.path == path) found.push_back(request);
    }
    return found;
  }

  // Waits on recorder until done() holds or WAIT passes.
  template <typename Recorder>
  static bool until(const Recorder& recorder, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + WAIT;
    for (;;) {
      const size_t seen = recorder.count();
      if (done()) return true;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      recorder.wait_for_count(seen + 1, left);
    }
  }

  zubsim::BridgeSimulator simulator{zubsim::BridgeModel::small()};
  ConnectionEventRecorder listener;  // outlives the bridge
  ConnectionEventRecorder callback;  // the bridge's connection callback (errors come here); outlives the bridge
  StateEventRecorder states;         // outlives the bridge
  std::unique_ptr<zubsdk::LocalBridgeConnectionOptions> options;
  std::unique_ptr<zubsdk::Bridge> bridge;
  zubsdk::BridgeConnection* connection = nullptr;  // owned by bridge
};

}  // namespace zub_test
