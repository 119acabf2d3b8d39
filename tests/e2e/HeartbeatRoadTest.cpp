// The road of a heartbeat poll, end to end: the real heartbeat manager
// polling the simulator on loopback through the local connection, what the
// model and the application hear when the bridge changes behind the SDK's
// back, forgets the user, answers garbage or stops listening for a while.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "test_support/e2e/ConnectedBridge.h"

namespace zub_test {
namespace {

constexpr unsigned int POLL_MS = 50;

class HeartbeatRoadTest : public ConnectedBridge {
 public:
  void poll_lights_and_groups() {
    const std::shared_ptr<zubsdk::IHeartbeatManager> manager = connection->get_heartbeat_manager();
    ASSERT_NE(nullptr, manager);
    ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS,
              manager->start_heartbeat(zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, POLL_MS));
  }
  // True once the connection events heard after the first `after` include
  // first and then second, in that order.
  bool heard_in_order(size_t after, zubsdk::ConnectionEvent first, zubsdk::ConnectionEvent second) const {
    return until(listener, [&] {
      const auto all = events();
      const auto begin = all.begin() + static_cast<std::ptrdiff_t>(std::min(after, all.size()));
      const auto found = std::find(begin, all.end(), first);
      return found != all.end() && std::find(found + 1, all.end(), second) != all.end();
    });
  }
};

TEST_F(HeartbeatRoadTest, TheFirstFullConfigurationOfANewBridgeInitialisesTheModel) {
  connect("00AA11FFFEBB0E2E");  // an id nothing stored a model of
  ASSERT_TRUE(state_event(zubsdk::BRIDGE_STATE_UPDATED_EVENT_INITIALIZED));
  const auto all = states.events();
  const auto full = std::find(all.begin(), all.end(), zubsdk::BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG);
  const auto initialized = std::find(all.begin(), all.end(), zubsdk::BRIDGE_STATE_UPDATED_EVENT_INITIALIZED);
  EXPECT_LT(full, initialized) << "INITIALIZED follows the full configuration";
  EXPECT_NE(nullptr, light("1"));
}

TEST_F(HeartbeatRoadTest, ChangesBehindTheSdksBackArriveWithLightsAndGroups) {
  connect();
  poll_lights_and_groups();
  const size_t from = states.deliveries.count();
  simulator.update_model([](zubsim::BridgeModel& model) {
    model.resources["lights"]["1"]["state"]["bri"] = 7;
    model.resources["lights"].erase("4");
  });
  ASSERT_TRUE(state_event(zubsdk::BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS, from));
  ASSERT_TRUE(until(states.deliveries, [&] {
    const auto held = light_state("1");
    return held != nullptr && held->get_brightness() != nullptr && held->get_brightness()->get() == 7 &&
           light("4") == nullptr;
  })) << "light 1 polled at 7 and light 4 gone from the model";
}

TEST_F(HeartbeatRoadTest, AForgottenUserIsNotAuthenticatedAndPairsAgain) {
  connect();
  const size_t after = events().size();
  poll_lights_and_groups();
  ASSERT_TRUE(simulator.remove_user(USER));
  EXPECT_TRUE(heard_in_order(after, zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED,
                             zubsdk::CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED));
  EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS,
            connection->wait_for_state(zubsdk::IBridgeConnection::WAITING_FOR_AUTHENTICATION, 10000));
}

TEST_F(HeartbeatRoadTest, AnAnswerThatIsNotJsonDisconnectsWithTheCorruptResponseError) {
  connect();
  simulator.inject_fault(zubsim::Fault::NOT_JSON, 1);
  poll_lights_and_groups();
  ASSERT_TRUE(heard(zubsdk::CONNECTION_EVENT_DISCONNECTED));
  const auto told = [&] {
    for (const auto& notice : callback.events()) {
      for (const std::string& message : notice.value.errors) {
        if (message == "Bridge response corrupt, SDK cannot parse.") return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(until(callback, told)) << "the -208 error reached the bridge's connection callback";
}

TEST_F(HeartbeatRoadTest, ABridgeThatStopsListeningIsLostAndThenRestored) {
  connect();
  const size_t after = events().size();
  poll_lights_and_groups();
  simulator.restart_listening(std::chrono::milliseconds(400));
  EXPECT_TRUE(heard_in_order(after, zubsdk::CONNECTION_EVENT_CONNECTION_LOST,
                             zubsdk::CONNECTION_EVENT_CONNECTION_RESTORED));
}

}  // namespace
}  // namespace zub_test
