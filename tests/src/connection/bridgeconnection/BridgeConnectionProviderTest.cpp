// BridgeConnectionProvider: one connection per kind and bridge, attached to
// and owned by the bridge; null arguments and a refused link answer null and
// leave nothing behind (a leaked connection shows under the leak checker).
#include <gtest/gtest.h>

#include <memory>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnectionProvider.h"
#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "support/persistence/Persistence.h"
#include "test_support/LogCapture.h"

namespace zub_test {
namespace {

using zubsdk::BridgeConnectionProvider;
using zubsdk::IBridgeConnection;

constexpr char BRIDGE_ID[] = "00AA11FFFEBB22CC";

// Hides its connections from the provider, so the provider makes a second
// local one that the bridge then refuses to hold.
class ForgetfulBridge : public zubsdk::Bridge {
 public:
  using Bridge::Bridge;
  IBridgeConnection* get_bridge_connection(zubsdk::BridgeConnectionType) override { return nullptr; }
};

class BridgeConnectionProviderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zubsdk_lib::Persistence::set_storage_location(":memory:"); }

  // Nothing listens there: the connections are never connected.
  zubsdk::LocalBridgeConnectionOptions options{"127.0.0.1:9", "app", "device"};
};

TEST_F(BridgeConnectionProviderTest, MakesOneConnectionOfEachKindThatTheBridgeOwns) {
  zubsdk::Bridge bridge(BRIDGE_ID);
  IBridgeConnection* first = BridgeConnectionProvider::get_bridge_connection(&bridge, &options);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->get_connection_type(), zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL);
  EXPECT_EQ(first->get_bridge(), &bridge);
  EXPECT_EQ(bridge.get_bridge_connection(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL), first);

  // Asked again, even with other options, the held one comes back unchanged.
  zubsdk::LocalBridgeConnectionOptions other("127.0.0.2:9", "other app", "other device");
  EXPECT_EQ(BridgeConnectionProvider::get_bridge_connection(&bridge, &other), first);
  EXPECT_EQ(bridge.get_bridge_connections().size(), 1u);

  // The other kind is a connection of its own beside it.
  zubsdk::RemoteBridgeConnectionOptions remote(BRIDGE_ID, "account-1", "https://app.example.com/cb", "app-1", "app",
                                               "device-1", "device", "client-1", "client-secret-1");
  IBridgeConnection* second = BridgeConnectionProvider::get_bridge_connection(&bridge, &remote);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->get_connection_type(), zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE);
  EXPECT_EQ(bridge.get_bridge_connection(zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE), second);
  EXPECT_EQ(bridge.get_bridge_connections().size(), 2u);
  // The bridge deletes both.
}

TEST_F(BridgeConnectionProviderTest, NullArgumentsAnswerNullWithTheirOwnLine) {
  zubsdk::Bridge bridge(BRIDGE_ID);
  struct Case {
    zubsdk::IBridge* bridge;
    zubsdk::BridgeConnectionOptions* options;
    const char* line;
  };
  const Case cases[] = {
      {nullptr, &options, "BridgeConnectionProvider: bridge is null"},
      {&bridge, nullptr, "BridgeConnectionProvider: connection options is null"},
      {nullptr, nullptr, "BridgeConnectionProvider: bridge is null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LogCapture log(zubsdk_lib::log::LOG_LEVEL_ERROR);
    EXPECT_EQ(BridgeConnectionProvider::get_bridge_connection(c.bridge, c.options), nullptr);
    const auto& lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, "ERROR");
    EXPECT_EQ(lines[0].message, c.line);
  }
  EXPECT_TRUE(bridge.get_bridge_connections().empty());
}

TEST_F(BridgeConnectionProviderTest, ARefusedLinkDestroysTheNewConnection) {
  ForgetfulBridge bridge(BRIDGE_ID);
  IBridgeConnection* held = BridgeConnectionProvider::get_bridge_connection(&bridge, &options);
  ASSERT_NE(held, nullptr);

  LogCapture log(zubsdk_lib::log::LOG_LEVEL_ERROR);
  EXPECT_EQ(BridgeConnectionProvider::get_bridge_connection(&bridge, &options), nullptr);
  EXPECT_EQ(log.count_containing("BridgeConnectionProvider: bridge has already a connection with the same type, so "
                                 "the connection has no link to the bridge"),
            1u);
  const auto connections = bridge.get_bridge_connections();
  ASSERT_EQ(connections.size(), 1u);
  EXPECT_EQ(connections[0], held);
  EXPECT_EQ(held->get_bridge(), &bridge);
}

// The portal form: a new remote connection sharing the portal's sign-in,
// aimed at the bridge's id; it never hands back a held one, so a second ask
// is refused by the bridge and leaves nothing behind.
TEST_F(BridgeConnectionProviderTest, PortalFormMakesANewRemoteConnectionForTheBridge) {
  zubsdk::RemoteBridgeConnectionOptions portal_options("", "account-1", "https://app.example.com/cb", "app-1", "app",
                                                       "device-1", "device", "client-1", "client-secret-1");
  zubsdk::RemoteBridgeConnection portal(&portal_options);
  zubsdk::Bridge bridge(BRIDGE_ID);

  IBridgeConnection* made = BridgeConnectionProvider::get_bridge_connection(&bridge, &portal);
  ASSERT_NE(made, nullptr);
  auto* remote = dynamic_cast<zubsdk::RemoteBridgeConnection*>(made);
  ASSERT_NE(remote, nullptr);
  EXPECT_EQ(bridge.get_bridge_connection(zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE), made);
  EXPECT_STREQ(remote->get_remote_connection_options()->get_unique_id(), BRIDGE_ID);
  EXPECT_EQ(remote->get_portal_connection_reference(), &portal);
  EXPECT_EQ(remote->get_portal_authentication(), portal.get_portal_authentication());

  LogCapture log(zubsdk_lib::log::LOG_LEVEL_ERROR);
  EXPECT_EQ(BridgeConnectionProvider::get_bridge_connection(&bridge, &portal), nullptr);
  EXPECT_EQ(log.count_containing("BridgeConnectionProvider: bridge has already a connection with the same type"), 1u);
  EXPECT_EQ(bridge.get_bridge_connections().size(), 1u);

  struct Case {
    zubsdk::IBridge* bridge;
    zubsdk::PortalConnection* portal;
    const char* line;
  };
  const Case cases[] = {
      {nullptr, &portal, "BridgeConnectionProvider: bridge is nullptr"},
      {&bridge, nullptr, "BridgeConnectionProvider: portal connection is null"},
      {nullptr, nullptr, "BridgeConnectionProvider: bridge is nullptr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LogCapture lines(zubsdk_lib::log::LOG_LEVEL_ERROR);
    EXPECT_EQ(BridgeConnectionProvider::get_bridge_connection(c.bridge, c.portal), nullptr);
    EXPECT_EQ(lines.count_containing(c.line), 1u);
  }
  portal.destroy();  // the bridge, deleted first, deletes its own
}

}  // namespace
}  // namespace zub_test
