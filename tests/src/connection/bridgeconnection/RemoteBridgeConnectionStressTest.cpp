// Remote connections under ThreadSanitizer: connect, disconnect and destroy
// racing each other, and a connection made from a portal connection going
// away while the portal connection goes on with the authentication they
// share. FakePortal in front of FakeBridge on loopback.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"
#include "src/connection/portalconnection/BridgesRetriever.h"
#include "src/connection/portalconnection/OAuthTokenRetriever.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "support/persistence/Persistence.h"
#include "test_support/Watchdog.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/portal/FakePortal.h"
#include "test_support/connection/OrderedDispatch.h"

namespace {

using zubsdk::IBridgeConnection;
using zubsdk::RemoteBridgeConnection;
using zubsdk::RemoteBridgeConnectionOptions;

constexpr const char* CLIENT_ID = "client-stress-5";
constexpr const char* CLIENT_SECRET = "secret-stress-5";
constexpr const char* REMOTE_BRIDGE_CONNECTION_STRESS_BRIDGE_ID = "00AA11FFFEBB22CC";

class RemoteBridgeConnectionStressTest : public testing::Test {
 protected:
  // Both settings are static, so they are made once, before any test builds a connection.
  static void SetUpTestSuite() {
    zubsdk_lib::Persistence::set_storage_location(":memory:");
    zubsdk::OAuthTokenRetriever::set_timeouts({2, 5, 5});
  }

  void SetUp() override {
    // Requests travel from the connection to the portal and on to this server. It starts first
    // because its port is handed to the portal below.
    _bridge_server.start();
    _bridge_server.add_user("stress-user");
    _portal.start();
    _portal.use_as_remote_api();
    _portal.forward_bridge_requests(_bridge_server.get_port());
    // The portal issues the tokens itself, so it knows them and the tests need no login step.
    const auto pair = _portal.issue_pair();
    _pair = zubsdk::OAuthTokenPair(pair.first.c_str(), pair.second.c_str());
  }

  // Carries a user name the fake bridge already knows, so a connection can reach AUTHENTICATED
  // without pairing. Access tokens are not part of the options; each test sets them on the
  // connection.
  std::unique_ptr<RemoteBridgeConnectionOptions> options() const {
    auto options = std::make_unique<RemoteBridgeConnectionOptions>(REMOTE_BRIDGE_CONNECTION_STRESS_BRIDGE_ID, "guid-stress", "zubapp://login", "app-5", "Stress", "device-5",
                                          "Tablet", CLIENT_ID, CLIENT_SECRET);
    options->set_all_timeouts(2, 5, 5);
    options->set_user_name("stress-user");
    // Starts from the timings already in the options, so only the dispatcher wait changes.
    zubsdk::ConnectionTimings timings = options->get_timings();
    timings.dispatcher_wait = zub_test::ORDERED_DISPATCH_WAIT;
    options->set_timings(timings);
    return options;
  }

  zub_test::FakeBridge _bridge_server;
  // Declared after the bridge server, so it is destroyed before the server it forwards to.
  zub_test::FakePortal _portal{CLIENT_ID, CLIENT_SECRET};
  zubsdk::OAuthTokenPair _pair;
};

TEST_F(RemoteBridgeConnectionStressTest, ConnectDisconnectAndDestroyRace) {
  // One limit for all 100 rounds. The ten rounds that wait for AUTHENTICATED may take 20 s each,
  // 200 s in all, which leaves room for the teardowns.
  zub_test::Watchdog watchdog("remote connect, disconnect and destroy", std::chrono::seconds(600));
  const std::unique_ptr<RemoteBridgeConnectionOptions> base = options();
  for (int round = 0; round < 100; ++round) {
    auto bridge = std::make_unique<zubsdk::Bridge>(REMOTE_BRIDGE_CONNECTION_STRESS_BRIDGE_ID);
    // A raw pointer, because the bridge owns the connection once set_bridge succeeds and deletes
    // it in the reset that ends the round.
    auto* connection = new RemoteBridgeConnection(base.get());
    ASSERT_EQ(connection->set_bridge(bridge.get()), zubsdk::RETURN_CODE_SUCCESS);
    connection->set_access_tokens(_pair);
    ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
    // Every few rounds the connect gets to finish; otherwise the disconnect
    // and the teardown meet it half-way.
    if (round % 10 == 0) {
      EXPECT_EQ(connection->wait_for_state(IBridgeConnection::AUTHENTICATED, 20000), zubsdk::RETURN_CODE_SUCCESS);
    }
    // Disconnects from a thread other than the one that called connect. The join has to come
    // before the reset, since the lambda holds a raw pointer to the connection that the reset
    // deletes.
    std::thread disconnecting([connection] { connection->disconnect(); });
    disconnecting.join();
    bridge.reset();  // disconnects, waits and deletes the connection
  }
}

TEST_F(RemoteBridgeConnectionStressTest, ConnectionMadeFromAPortalConnectionGoesWhileTheOtherUsesTheAuthentication) {
  zub_test::Watchdog watchdog("shared authentication", std::chrono::seconds(300));
  // Exactly one bridge, which is what the lister's check for one id relies on.
  _portal.set_bridge_list(R"([{"id":"00AA11FFFEBB22CC"}])");
  const std::unique_ptr<RemoteBridgeConnectionOptions> base = options();
  // Never linked to a bridge, so the test itself has to destroy and delete it.
  auto* origin = new RemoteBridgeConnection(base.get());
  origin->set_access_tokens(_pair);

  std::atomic<bool> stop{false};
  std::atomic<int> listings{0};
  // Keeps using origin's authentication while the loop below makes and deletes connections that
  // share it. Failed listings are not counted, only tried again.
  std::thread lister([&] {
    while (!stop.load()) {
      zubsdk_lib::Vector<std::string> ids;
      if (zubsdk::BridgesRetriever::retrieve(origin, &ids) == zubsdk::RETURN_CODE_SUCCESS && ids.size() == 1) {
        ++listings;
      }
    }
  });
  for (int round = 0; round < 20; ++round) {
    // The cast selects the constructor that takes a portal connection, which shares origin's
    // authentication.
    auto* made = new RemoteBridgeConnection(static_cast<zubsdk::PortalConnection*>(origin));
    EXPECT_FALSE(made->owns_authentication());
    EXPECT_EQ(made->get_portal_authentication(), origin->get_portal_authentication());
    zubsdk_lib::Vector<std::string> ids;
    // No tokens were set on this connection, so a success shows that it works with those of
    // origin.
    EXPECT_EQ(zubsdk::BridgesRetriever::retrieve(made, &ids), zubsdk::RETURN_CODE_SUCCESS);
    // The lister may be in the middle of a request here. If this connection took the
    // authentication with it, origin would be left with a dangling pointer.
    made->destroy();
    delete made;
  }
  stop.store(true);
  lister.join();
  // At least one listing must have succeeded, or the authentication was never really in use beside
  // the loop.
  EXPECT_GT(listings.load(), 0);
  // Read through the shared object after all 20 borrowers are gone: it still exists and still
  // holds the token set at the start.
  EXPECT_EQ(origin->get_portal_authentication()->get_access_token(), _pair.get_access_token());
  // Only after the join, because the lister uses origin until it ends.
  origin->destroy();
  delete origin;
}

}  // namespace
