// The two items that touch the connection itself: the whitelist item that
// pairs (its answer is the new user name: it reaches the connection's
// options and the user-name store, and nowhere else) and the bridge
// configuration item's IP follow (only a plain IPv4 address, only while the
// local connection is connected). Own executable: it sets the process-wide
// storage location.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/queue/QueueOptions.h"
#include "src/queue/SmartQueue.h"
#include "src/queue/queueitem/CreateWhitelistQueueItem.h"
#include "src/queue/queueitem/UpdateBridgeConfigurationQueueItem.h"
#include "support/persistence/Persistence.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/bridge/RecordingMonitorObserver.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/RecordingBridge.h"

namespace zub_test {
namespace {

using namespace zubsdk;

// One test queues a pairing item against the fake, with and without the link button pressed, and
// looks for the new user name in each place it could reach. The other calls the address check
// directly, with no queue or request, for a list of texts in two connection states. The user-name
// store is shared by the whole process, so the pairing test clears its two keys before each case.
// An inner scope there ends the queue and connection while the bridge, its state and the recorder
// live on.
constexpr std::chrono::seconds QUEUE_ITEMS_WAIT{30};
constexpr char BRIDGE_ID[] = "00AA11FFFEBB22CC";
// Goes into the bridge state's configuration and is, next to the id, the second key for the stored
// user name. The connection itself talks to the fake's own address.
constexpr char BRIDGE_ADDRESS[] = "127.0.0.10";

// A null argument leaves that part unset. An empty text is not null, so the "" case below still
// gets a network configuration.
std::unique_ptr<BridgeConfiguration> configuration_with(const char* unique_id, const char* ip_address) {
  auto configuration = std::make_unique<BridgeConfiguration>();
  if (unique_id != nullptr) {
    const clip::String id(unique_id);
    // The qualified name picks the setter of the base class and bypasses any version in
    // BridgeConfiguration.
    configuration->DeviceConfiguration::set_unique_id(&id);
  }
  if (ip_address != nullptr) {
    BridgeNetworkConfiguration network;
    const clip::String address(ip_address);
    network.set_ip_address(&address);
    configuration->set_network_configuration(&network);
  }
  return configuration;
}

class PairingTest : public ::testing::Test {
 protected:
  // Runs once before the first test of this suite, so the location is set before any of its store
  // calls. The address test is in another suite and does not use the store.
  static void SetUpTestSuite() { zubsdk_lib::Persistence::set_storage_location(":memory:"); }
};

TEST_F(PairingTest, NewUserNameReachesOptionsAndStoreOnly) {
  struct Case {
    const char* name;
    bool link_button;
    ReturnCode code;
  };
  const Case cases[] = {{"link button pressed", true, RETURN_CODE_SUCCESS},
                        {"link button not pressed", false, RETURN_CODE_ERROR}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store outlives a case: the first one saves a name under both keys, and the second
    // expects both to be empty.
    BridgeConnectionPersistence::delete_username_for_bridge_id(BRIDGE_ID);
    BridgeConnectionPersistence::delete_username_for_bridge_id(BRIDGE_ADDRESS);
    FakeBridge fake;
    fake.start();
    fake.set_link_button(c.link_button);
    LocalBridgeConnectionOptions options(fake.get_ip_address().c_str(), "app", "device");
    BridgeState state;
    state.set_bridge_config(configuration_with(BRIDGE_ID, BRIDGE_ADDRESS).get());
    RecordingBridge bridge;
    bridge.set_bridge_state(&state);
    ResponseRecorder responses;
    {
      // First in the inner scope and so destroyed last; it covers the whole life of the connection
      // and the queue.
      LogCapture log(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL);
      RecordingMonitorObserver monitor;
      TestBridgeConnection connection(&options);
      // Pairing talks to "/api" itself.
      connection.get_connection_options()->disable_username();
      connection.go_to_state(IBridgeConnection::AUTHENTICATED);
      bridge.set_best_bridge_connection(&connection);
      // Created after the connection and destroyed before it. The bridge outlives both, which is
      // why their pointers are taken back below.
      SmartQueue queue(&bridge);
      bridge.set_queue(&queue);

      WhitelistEntry entry;
      const clip::String app("app");
      const clip::String device("device");
      // The two names are joined with "#" in the request body, giving "app#device".
      entry.set_app_name(&app);
      entry.set_device_name(&device);
      auto item = std::make_shared<CreateWhitelistQueueItem>(&entry, BRIDGE_CONNECTION_TYPE_LOCAL, &responses);
      ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(item));
      ASSERT_TRUE(responses.wait_for_count(1, QUEUE_ITEMS_WAIT));
      queue.stop();
      bridge.set_queue(nullptr);
      EXPECT_EQ(c.code, responses.events()[0].value.code);

      const std::vector<FakeBridgeRequest> requests = fake.get_requests();
      ASSERT_EQ(1u, requests.size());
      EXPECT_EQ("POST", requests[0].method);
      EXPECT_EQ("/api/", requests[0].path);
      EXPECT_EQ(R"({"devicetype":"app#device"})", requests[0].body);

      const char* stored_in_options = connection.get_connection_options()->get_user_name();
      if (!c.link_button) {
        // Without the button the item must leave no trace: no name in the options and none under
        // either key.
        EXPECT_EQ(nullptr, stored_in_options);
        EXPECT_EQ("", BridgeConnectionPersistence::retrieve_username_for_bridge_id(BRIDGE_ID));
        EXPECT_EQ("", BridgeConnectionPersistence::retrieve_username_for_bridge_id(BRIDGE_ADDRESS));
        // The connection ends with this scope but the bridge does not, so the pointer is removed
        // before continue.
        bridge.set_best_bridge_connection(nullptr);
        continue;
      }
      // The fake makes up the user name, so the expected value is read from it after pairing.
      const std::vector<std::string> users = fake.get_users();
      ASSERT_EQ(1u, users.size());
      const std::string& user = users[0];
      // Has to come before the comparison, since a std::string must not be compared with a null
      // pointer.
      ASSERT_NE(nullptr, stored_in_options);
      EXPECT_EQ(user, stored_in_options);
      EXPECT_EQ(user, BridgeConnectionPersistence::retrieve_username_for_bridge_id(BRIDGE_ID));
      EXPECT_EQ(user, BridgeConnectionPersistence::retrieve_username_for_bridge_id(BRIDGE_ADDRESS));
      // The whitelist entry was queued without an identifier; in the state it is filed under the
      // new user name.
      const clip::String identifier(user.c_str());
      const auto added = state.get_resource(DOMAIN_TYPE_WHITELIST_ENTRY, &identifier);
      ASSERT_NE(nullptr, added);
      EXPECT_STREQ("app", dynamic_cast<const WhitelistEntry&>(*added).get_app_name()->get());

      // The answer itself carried it; neither the log nor a monitor did (the
      // exchange runs at the high security level, which monitors never see).
      std::string logged;
      for (const std::string& message : log.messages()) logged += message + "\n";
      // Shows that the capture worked; with an empty log the next check would pass without proving
      // anything.
      EXPECT_NE(std::string::npos, logged.find("CreateWhitelistQueueItem"));
      EXPECT_EQ(std::string::npos, logged.find(user)) << logged;
      EXPECT_EQ(std::string::npos, monitor.all_text().find(user)) << monitor.all_text();
      bridge.set_best_bridge_connection(nullptr);
    }
    bridge.set_bridge_state(nullptr);
  }
}

// The local connection follows a changed bridge address only to a plain IPv4
// address and only while it is connected.
TEST(BridgeAddressFollowTest, OnlyPlainAddressesWhileConnected) {
  // The address the options start with and must keep whenever the new one is refused.
  const char* const OLD = "127.0.0.1";
  struct Case {
    const char* address;
    bool valid;
  };
  // The last part may be 0 or 255 but not 256, and "07" fails for its leading zero. Extra
  // characters fail as well, even a single trailing space or dot, and so does an address with only
  // three parts.
  const Case cases[] = {
      {"127.0.0.77", true},      {"127.0.0.9@host", false}, {"/", false},          {"127.0.0.7:8080", false},
      {" ", false},              {"", false},              {"127.0.0.256", false}, {"127.0.0", false},
      {"127.0.0.7.", false},     {"127.0.0.07", false},    {"127.0.0.0", true},      {"127.255.255.255", true},
      {"127.0.0.7 ", false},     {"127.0.0.4/evil", false},
  };
  for (const Case& c : cases) {
    for (const bool connected : {true, false}) {
      SCOPED_TRACE(std::string("\"") + c.address + "\"" + (connected ? " connected" : " not connected"));
      LocalBridgeConnectionOptions options(OLD, "app", "device");
      TestBridgeConnection connection(&options);
      connection.go_to_state(connected ? IBridgeConnection::AUTHENTICATED : IBridgeConnection::DISCONNECTED);
      RecordingBridge bridge;
      bridge.set_bridge_connection(BRIDGE_CONNECTION_TYPE_LOCAL, &connection);
      const auto configuration = configuration_with(nullptr, c.address);
      // A static call, so neither an item nor a queue is needed; the bridge only has to know its
      // local connection.
      UpdateBridgeConfigurationQueueItem::check_and_update_connections_ip(&bridge, configuration.get());
      const auto* local = dynamic_cast<LocalBridgeConnectionOptions*>(connection.get_connection_options());
      ASSERT_NE(nullptr, local);
      EXPECT_STREQ(c.valid && connected ? c.address : OLD, local->get_ip_address());
      bridge.set_bridge_connection(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    }
  }
}

}  // namespace
}  // namespace zub_test
