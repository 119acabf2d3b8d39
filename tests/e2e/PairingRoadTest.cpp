// Pairing and fast connect, end to end against the simulator on loopback:
// an unpaired connection asks for the link button on every attempt until it
// is pressed, the new user name is stored, and a second bridge object in
// fast mode connects from what the first stored without asking the bridge
// anything before its first poll. The paired bridge is among the known ones.
// A user deauthorised under a running heartbeat pairs again exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "src/knownbridges/KnownBridges.h"
#include "test_support/e2e/ConnectedBridge.h"

namespace zub_test {
namespace {

class PairingRoadTest : public ConnectedBridge {
 public:
  // Connects without waiting for anything.
  void start_connecting() {
    simulator.set_bridge_id(std::string(BRIDGE_ID));
    bridge = std::make_unique<zubsdk::Bridge>(BRIDGE_ID);
    auto owned = std::make_unique<zubsdk::LocalBridgeConnection>(options.get());
    owned->add_bridge_connection_listener(&listener);
    ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, owned->set_bridge(bridge.get()));
    connection = owned.release();
    ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, bridge->add_bridge_state_updated_callback(&states));
    ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, bridge->connect(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL));
  }
};

TEST_F(PairingRoadTest, PairsOnceTheLinkButtonIsPressedAndAFastConnectAsksNothingBeforeItsPoll) {
  options->set_user_name("");
  start_connecting();
  // Every attempt before the press is refused with the link-button event.
  ASSERT_TRUE(heard(zubsdk::CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED, 3));
  EXPECT_EQ(zubsdk::IBridgeConnection::WAITING_FOR_AUTHENTICATION, connection->get_state());
  simulator.press_link_button();
  ASSERT_TRUE(heard(zubsdk::CONNECTION_EVENT_AUTHENTICATED));
  ASSERT_TRUE(state_event(zubsdk::BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG));

  const auto users = simulator.get_users();
  const std::string stored = zubsdk::BridgeConnectionPersistence::retrieve_username_for_bridge_id(BRIDGE_ID);
  ASSERT_FALSE(stored.empty());
  EXPECT_NE(std::string(USER), stored) << "a new user name, not the one the bridge already knew";
  EXPECT_NE(users.end(), std::find(users.begin(), users.end(), stored));
  // The paired bridge is known by its id at the address it answered on.
  const zubsdk_lib::Vector<zubsdk::KnownBridge> known = zubsdk::KnownBridges::get_all();
  const auto recorded = std::find_if(known.begin(), known.end(), [](const zubsdk::KnownBridge& bridge) {
    return std::string(bridge.get_unique_id()) == BRIDGE_ID;
  });
  ASSERT_NE(known.end(), recorded);
  EXPECT_EQ(simulator.get_host(), recorded->get_ip_address());
  disconnect_and_release_bridge();  // the first bridge object goes

  // A second bridge object of the same id in fast mode.
  simulator.clear_requests();
  options->set_user_name(stored.c_str());
  options->enable_fast_connection_mode(BRIDGE_ID);
  const size_t heard_before = events().size();
  start_connecting();
  ASSERT_TRUE(until(listener, [&] {
    const auto all = events();
    return std::find(all.begin() + static_cast<std::ptrdiff_t>(heard_before), all.end(),
                     zubsdk::CONNECTION_EVENT_AUTHENTICATED) != all.end();
  }));
  ASSERT_TRUE(simulator.wait_for(1, [](const zubsim::SimRequest&) { return true; }, WAIT));
  const auto sent = simulator.get_requests();
  EXPECT_EQ("/api/" + stored, sent[0].path) << "the first request is the poll of the full state";
}

// The road of a slow bridge: the application polls lights and groups every
// 250 ms, every answer takes 300 ms, the user is deauthorised and the link
// button pressed once. While pairing, the polls would go out without a user
// name; one still under way as pairing succeeds answers "unauthorized user",
// which must not send the fresh user name back to pairing (with the button
// still pressed that makes a second user and leaves the first behind).
// Whether such a poll is under way is up to the request queue's timing, so
// the road is run several times.
TEST_F(PairingRoadTest, ADeauthorisedUserUnderAHeartbeatPairsAgainOnce) {
  // Pairing attempts a second apart, as by default: the polls then keep the
  // request queue busy.
  zubsdk::ConnectionTimings timings = options->get_timings();
  timings.pairing_retry = std::chrono::milliseconds(1000);
  options->set_timings(timings);
  connect();
  simulator.set_delay(std::chrono::milliseconds(300));
  const std::shared_ptr<zubsdk::IHeartbeatManager> manager = connection->get_heartbeat_manager();
  ASSERT_NE(nullptr, manager);
  ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, manager->start_heartbeat(zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 250));
  // A poll of the lights under some user name, not the pairing's "/api/lights".
  auto polls_lights_as_a_user = [](const zubsim::SimRequest& r) {
    static const std::string PREFIX = "/api/";
    static const std::string SUFFIX = "/lights";
    return r.method == "GET" && r.path.size() > PREFIX.size() + SUFFIX.size() &&
           r.path.compare(0, PREFIX.size(), PREFIX) == 0 &&
           r.path.compare(r.path.size() - SUFFIX.size(), SUFFIX.size(), SUFFIX) == 0;
  };
  ASSERT_TRUE(simulator.wait_for(1, polls_lights_as_a_user, WAIT));

  constexpr int ROUNDS = 4;
  for (int round = 1; round <= ROUNDS; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const auto before = simulator.get_users();
    ASSERT_EQ(1u, before.size());
    ASSERT_TRUE(simulator.remove_user(before[0]));
    ASSERT_TRUE(heard(zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED, static_cast<size_t>(round)));
    simulator.press_link_button();
    ASSERT_TRUE(heard(zubsdk::CONNECTION_EVENT_AUTHENTICATED, static_cast<size_t>(round) + 1));

    // The road settles: three polls of the lights under a user name after
    // the new pairing. Polls of one heartbeat never overlap, so a poll that
    // was under way as pairing succeeded has been answered and judged by then.
    simulator.clear_requests();
    ASSERT_TRUE(simulator.wait_for(3, polls_lights_as_a_user, WAIT));

    const auto users = simulator.get_users();
    ASSERT_EQ(1u, users.size()) << "one pairing, one user";
    EXPECT_EQ(users[0], zubsdk::BridgeConnectionPersistence::retrieve_username_for_bridge_id(BRIDGE_ID));
    const auto all = events();
    EXPECT_EQ(round, std::count(all.begin(), all.end(), zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED));
    EXPECT_EQ(round + 1, std::count(all.begin(), all.end(), zubsdk::CONNECTION_EVENT_AUTHENTICATED));
    EXPECT_EQ(zubsdk::IBridgeConnection::AUTHENTICATED, connection->get_state());
    for (const zubsim::SimRequest& request : simulator.get_requests()) {
      EXPECT_FALSE(request.method == "POST" && request.path == "/api/") << "no pairing after the one that succeeded";
    }
    simulator.set_link_button(false);
  }
}

}  // namespace
}  // namespace zub_test
