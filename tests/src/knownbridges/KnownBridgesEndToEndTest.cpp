// A bridge that connects for real, over loopback HTTP to the fake bridge with
// a paired user, records itself among the known bridges: its id, the address
// and the name its configuration reports. Nothing of the user name reaches
// the known-bridges list.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/connection/bridgeconnection/BridgeConnectionProvider.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/knownbridges/KnownBridges.h"
#include "src/persistence/Persistence.h"
#include "test_support/EventRecorder.h"
#include "test_support/bridge/ConnectionEventRecorder.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/domain/StateEventRecorder.h"

namespace zub_test {
namespace {

constexpr char USER[] = "knownUser7c21";
constexpr char BRIDGE_ID[] = "00AA11FFFEBB22CC";  // the fake bridge's

TEST(KnownBridgesEndToEndTest, APairedLocalConnectionRecordsTheBridge) {
  ASSERT_EQ(zubsdk::Persistence::set_storage_location(":memory:", "device"), 0);
  FakeBridge fake;  // outlives the bridge and its connection
  fake.start();
  fake.add_user(USER);
  ASSERT_EQ(zubsdk::KnownBridges::get_all().size(), 0u);

  // Connects a new bridge object with a paired local connection until its
  // full configuration arrived, then deletes it.
  const auto connect_once = [&] {
    auto bridge = std::make_unique<zubsdk::Bridge>(BRIDGE_ID);
    zubsdk::LocalBridgeConnectionOptions options(fake.get_ip_address().c_str(), "app", "device");
    options.set_user_name(USER);
    options.set_all_timeouts(2, 2, 2);
    auto* connection = dynamic_cast<zubsdk::BridgeConnection*>(
        zubsdk::BridgeConnectionProvider::get_bridge_connection(bridge.get(), &options));
    ASSERT_NE(connection, nullptr);  // the bridge's

    // Registered after the bridge's own updater: once these listeners have the
    // events, the updater's calls for them have started, and deleting the
    // bridge waits for them to end.
    ConnectionEventRecorder connection_seen;
    connection->add_bridge_connection_listener(&connection_seen);
    EventRecorder<bool> full_configs;
    StateEventRecorder state_seen;
    state_seen.set_hook([&](zubsdk::BridgeStateUpdatedEvent event) {
      if (event == zubsdk::BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG) full_configs.record(true);
    });
    bridge->get_state()->add_updated_callback(&state_seen);

    ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
    ASSERT_EQ(connection->wait_for_state(zubsdk::IBridgeConnection::AUTHENTICATED, 15000), zubsdk::RETURN_CODE_SUCCESS);
    ASSERT_TRUE(full_configs.wait_for_count(1, std::chrono::seconds(15)));
    bool connected_heard = false;
    for (const auto& notice : connection_seen.events()) {
      connected_heard = connected_heard ||
                        (!notice.value.is_error && notice.value.event == zubsdk::CONNECTION_EVENT_CONNECTED);
    }
    EXPECT_TRUE(connected_heard);

    bridge->get_state()->remove_updated_callback(&state_seen);
    connection->remove_bridge_connection_listener(&connection_seen);
    bridge.reset();  // disconnects and deletes the connection
  };

  ASSERT_NO_FATAL_FAILURE(connect_once());

  const zubsdk_lib::Vector<zubsdk::KnownBridge> all = zubsdk::KnownBridges::get_all();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_STREQ(all[0].get_unique_id(), BRIDGE_ID);
  EXPECT_EQ(std::string(all[0].get_ip_address()), fake.get_ip_address());
  EXPECT_STREQ(all[0].get_name(), fake.get_model().name.c_str());
  const int64_t first = all[0].get_first_connected().get_time_ms();
  EXPECT_GT(first, 0);

  // A later connect keeps the first date and moves the last one on.
  ASSERT_NO_FATAL_FAILURE(connect_once());
  const zubsdk_lib::Vector<zubsdk::KnownBridge> again = zubsdk::KnownBridges::get_all();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].get_first_connected().get_time_ms(), first);
  EXPECT_GE(again[0].get_last_connected().get_time_ms(), all[0].get_last_connected().get_time_ms());
}

}  // namespace
}  // namespace zub_test
