// The core bridge builder of the binding: which connections each connection
// type makes and in which order, the texts the connection options receive,
// and the rules of its setters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objc/support/ObjcTest.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "wrappers/objc/bridge/BridgeBuilder.h"

namespace {

class BridgeBuilderTest : public zub_test::ObjcTest {};

// Collects the types in the order the bridge lists its connections, and the caller compares whole
// vectors, so a wrong order fails as well as a missing or extra connection. The const_cast lets a
// caller pass a const bridge although get_bridge_connections is called on a non-const one.
std::vector<zubsdk::BridgeConnectionType> built_connection_types(const zubsdk::IBridge& bridge) {
  std::vector<zubsdk::BridgeConnectionType> types;
  for (zubsdk::IBridgeConnection* connection : const_cast<zubsdk::IBridge&>(bridge).get_bridge_connections()) {
    types.push_back(connection->get_connection_options()->get_connection_type());
  }
  return types;
}

// Gives null both when the bridge has no remote connection and when its options are of another
// class, so callers assert on the result before reading it. The pointer is borrowed: the tests
// keep the bridge in a unique_ptr while they use it.
const zubsdk::RemoteBridgeConnectionOptions* built_remote_options(zubsdk::IBridge& bridge) {
  zubsdk::IBridgeConnection* remote = bridge.get_bridge_connection(zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE);
  return remote == nullptr ? nullptr
                           : dynamic_cast<const zubsdk::RemoteBridgeConnectionOptions*>(remote->get_connection_options());
}

TEST_F(BridgeBuilderTest, EachConnectionTypeMakesItsConnectionsLocalFirst) {
  using T = zubsdk::BridgeConnectionType;
  // The type is held as a plain int so that the table can also name 0 and 5, for which no
  // connection at all is expected. Types 3 and 4 expect the same pair, local before remote.
  const struct {
    int type;
    std::vector<T> connections;
  } rows[] = {
      {0, {}},
      {1, {zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL}},
      {2, {zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE}},
      {3, {zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE}},
      {4, {zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE}},
      {5, {}},
  };
  for (const auto& row : rows) {
    zubsdk::BridgeBuilder builder("app", "device");
    builder.set_ip_address("127.0.0.1")->set_bridge_id("00AA11FFFEBB22CC")->set_connection_type(static_cast<T>(row.type));
    std::unique_ptr<zubsdk::IBridge> bridge = builder.build();
    // Even the types without connections must yield a bridge; an empty list is not a failed build.
    ASSERT_NE(bridge, nullptr);
    // The row's type is printed on failure because all rows share this one line.
    EXPECT_EQ(built_connection_types(*bridge), row.connections) << "connection type " << row.type;
  }
}

// Nearly every text differs from the others, for instance "app" beside "app-id" and "device"
// beside "device-id", so two values swapped on their way to the options would show. The app name,
// device name and user name are expected in both the local and the remote options.
TEST_F(BridgeBuilderTest, TheConnectionOptionsReceiveTheBuildersTexts) {
  zubsdk::BridgeBuilder builder("app", "device");
  builder.set_ip_address("127.0.0.9")
      ->set_bridge_id("00AA11FFFEBB22CC")
      ->set_user_name("granted-user")
      ->setup_remote("app-id", "device-id", "guid-1", "cb://back", "client", "secret")
      ->set_connection_type(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE);
  std::unique_ptr<zubsdk::IBridge> bridge = builder.build();
  zubsdk::IBridgeConnection* local = bridge->get_bridge_connection(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL);
  // Ends the test here on null, since the next line calls through the pointer.
  ASSERT_NE(local, nullptr);
  const auto* local_options = dynamic_cast<const zubsdk::LocalBridgeConnectionOptions*>(local->get_connection_options());
  ASSERT_NE(local_options, nullptr);
  EXPECT_STREQ(local_options->get_ip_address(), "127.0.0.9");
  EXPECT_STREQ(local_options->get_app_name(), "app");
  EXPECT_STREQ(local_options->get_device_name(), "device");
  EXPECT_STREQ(local_options->get_user_name(), "granted-user");

  const zubsdk::RemoteBridgeConnectionOptions* remote = built_remote_options(*bridge);
  ASSERT_NE(remote, nullptr);
  EXPECT_STREQ(remote->get_unique_id(), "00AA11FFFEBB22CC");
  EXPECT_STREQ(remote->get_account_guid(), "guid-1");
  EXPECT_STREQ(remote->get_callback_url(), "cb://back");
  EXPECT_STREQ(remote->get_app_id(), "app-id");
  EXPECT_STREQ(remote->get_app_name(), "app");
  EXPECT_STREQ(remote->get_device_id(), "device-id");
  EXPECT_STREQ(remote->get_device_name(), "device");
  EXPECT_STREQ(remote->get_client_id(), "client");
  EXPECT_STREQ(remote->get_client_secret(), "secret");
  // The qualified name calls the base class's get_user_name directly, without virtual dispatch, so
  // this checks what the base part of the remote options holds.
  EXPECT_STREQ(remote->BridgeConnectionOptions::get_user_name(), "granted-user");
}

// Client id and secret travel as a pair: with "client" and an empty secret, both arrive empty. The
// app id is checked in each row to show that an incomplete pair drops nothing but itself.
TEST_F(BridgeBuilderTest, ClientIdAndSecretReachTheRemoteOptionsOnlyWhenBothAreSet) {
  const struct {
    const char* id;
    const char* secret;
    const char* expected_id;
    const char* expected_secret;
  } rows[] = {
      {"client", "secret", "client", "secret"},
      {"client", "", "", ""},
      {"", "secret", "", ""},
  };
  for (const auto& row : rows) {
    zubsdk::BridgeBuilder builder("app", "device");
    builder.setup_remote("app-id", "device-id", "guid", "cb", row.id, row.secret)
        ->set_bridge_id("00AA11FFFEBB22CC")
        ->set_connection_type(zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE);
    std::unique_ptr<zubsdk::IBridge> bridge = builder.build();
    const zubsdk::RemoteBridgeConnectionOptions* remote = built_remote_options(*bridge);
    ASSERT_NE(remote, nullptr);
    EXPECT_STREQ(remote->get_client_id(), row.expected_id) << row.id << "/" << row.secret;
    EXPECT_STREQ(remote->get_client_secret(), row.expected_secret) << row.id << "/" << row.secret;
    EXPECT_STREQ(remote->get_app_id(), "app-id");
  }
}

TEST_F(BridgeBuilderTest, ANullTextLeavesTheField) {
  zubsdk::BridgeBuilder builder(nullptr, nullptr);
  EXPECT_EQ(builder.get_app_name(), "");
  EXPECT_EQ(builder.get_device_name(), "");
  builder.set_ip_address("10.0.0.1")->set_bridge_id("ID1")->set_user_name("user");
  builder.set_ip_address(nullptr)->set_bridge_id(nullptr)->set_user_name(nullptr);
  EXPECT_EQ(builder.get_ip_address(), "10.0.0.1");
  EXPECT_EQ(builder.get_bridge_id(), "ID1");
  EXPECT_EQ(builder.get_user_name(), "user");
}

// One builder is used throughout, so each step starts from what the earlier ones stored. The digit
// in a text tells which call it came from: reading "a1" after the calls with "a2" proves that
// those stored nothing.
TEST_F(BridgeBuilderTest, SetupRemoteStoresAllSixNoneWhenOneIsMissingAndFourKeepClient) {
  zubsdk::BridgeBuilder builder("app", "device");
  builder.setup_remote("a1", "d1", "g1", "c1", "id1", "s1");
  EXPECT_EQ(builder.get_app_id(), "a1");
  EXPECT_EQ(builder.get_client_secret(), "s1");

  // One of six missing: nothing stored.
  builder.setup_remote("a2", "d2", "g2", "c2", "id2", nullptr);
  builder.setup_remote("a2", nullptr, "g2", "c2", "id2", "s2");
  // The two calls above lack the last and the second value respectively. Checking app id, device
  // id and client id shows that the values ahead of or behind the missing one were not stored
  // either.
  EXPECT_EQ(builder.get_app_id(), "a1");
  EXPECT_EQ(builder.get_device_id(), "d1");
  EXPECT_EQ(builder.get_client_id(), "id1");

  // The four-value form stores its four and leaves client id and secret.
  builder.setup_remote("a3", "d3", "g3", "c3");
  EXPECT_EQ(builder.get_app_id(), "a3");
  EXPECT_EQ(builder.get_device_id(), "d3");
  EXPECT_EQ(builder.get_account_guid(), "g3");
  EXPECT_EQ(builder.get_callback_url(), "c3");
  // Still the values of the first six-value call, although app id and device id now come from the
  // third group.
  EXPECT_EQ(builder.get_client_id(), "id1");
  EXPECT_EQ(builder.get_client_secret(), "s1");

  // ... and nothing when one of the four is missing.
  builder.setup_remote("a4", "d4", nullptr, "c4");
  EXPECT_EQ(builder.get_app_id(), "a3");
}

// A builder can be used again after build(), and the results share neither the bridge nor its
// connection.
TEST_F(BridgeBuilderTest, EveryBuildMakesANewBridgeWithNewConnections) {
  zubsdk::BridgeBuilder builder("app", "device");
  builder.set_ip_address("127.0.0.1")->set_connection_type(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL);
  std::unique_ptr<zubsdk::IBridge> first = builder.build();
  std::unique_ptr<zubsdk::IBridge> second = builder.build();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both bridges are alive at this point, so different addresses really mean different objects.
  // Two null connections would compare equal and fail the check below.
  EXPECT_NE(first.get(), second.get());
  EXPECT_NE(first->get_bridge_connection(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL),
            second->get_bridge_connection(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL));
}

}  // namespace
