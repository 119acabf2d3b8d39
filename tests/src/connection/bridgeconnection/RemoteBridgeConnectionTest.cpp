// RemoteBridgeConnection against FakePortal in front of FakeBridge, both on
// loopback: signing in at the portal, finding the bridge, connecting through
// the portal, and what each portal failure does to the state machine. Own
// executable: the storage location and the remote API URL are process-wide.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "src/Sdk.h"
#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"
#include "src/connection/portalconnection/OAuthTokenRetriever.h"
#include "src/connection/portalconnection/TokenStorage.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "support/persistence/Persistence.h"
#include "test_support/LogCapture.h"
#include "test_support/LoopbackTcpListener.h"
#include "test_support/Watchdog.h"
#include "test_support/bridge/RecordingMonitorObserver.h"
#include "test_support/bridge/ConnectionEventRecorder.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/portal/FakePortal.h"
#include "test_support/portal/RemoteTestConnection.h"

namespace {

using zub_test::ConnectionEventRecorder;
using zub_test::FakeBridge;
using zub_test::FakePortal;
using zub_test::FakePortalAnswer;
using zubsdk::ConnectionEvent;
using zubsdk::IBridgeConnection;
using zubsdk::RemoteBridgeConnection;
using zubsdk::RemoteBridgeConnectionOptions;
using BridgeConnectionEvents = std::vector<ConnectionEvent>;

constexpr const char* BRIDGE_CONNECTION_CLIENT_ID = "client-remote-3";
constexpr const char* BRIDGE_CONNECTION_CLIENT_SECRET = "secret-remote-3";
constexpr const char* REMOTE_BRIDGE_CONNECTION_USER = "remote-user-1";
constexpr int RETRIES = 3;
constexpr int WAIT_MS = 20000;

// One answer of a raw bridge request.
class AnswerRecorder : public zubsdk::IRequestCallback {
 public:
  void operator()(zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors,
                  const zubsdk_lib::IHttpResponse& response) override {
    std::lock_guard<std::mutex> lock(_mutex);
    _errors = std::move(errors);
    _status = response.get_status_code();
    _done = true;
    _changed.notify_all();
  }
  bool wait() {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, std::chrono::milliseconds(WAIT_MS), [&] { return _done; });
  }
  size_t error_count() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _errors.size();
  }
  uint32_t status() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _status;
  }
  int portal_kind() {
    std::lock_guard<std::mutex> lock(_mutex);
    const auto* error = _errors.size() == 1 ? dynamic_cast<const zubsdk::PortalConnectionError*>(_errors[0]) : nullptr;
    return error != nullptr ? static_cast<int>(error->get_error()) : -1;
  }

 private:
  std::mutex _mutex;  // guards the members below
  std::condition_variable _changed;
  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> _errors;
  uint32_t _status = 0;
  bool _done = false;
};

class RemoteBridgeConnectionTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    zubsdk_lib::Persistence::set_storage_location(":memory:");
    zubsdk_lib::Persistence::enable_encryption("remote-bridge-connection-test");
    zubsdk::OAuthTokenRetriever::set_timeouts({2, 5, 5});
  }

  void SetUp() override {
    _bridge_server.start();
    _bridge_server.add_user(REMOTE_BRIDGE_CONNECTION_USER);
    _portal.start();
    _portal.use_as_remote_api();
    _portal.forward_bridge_requests(_bridge_server.get_port());
    _guid = std::string("guid-") + testing::UnitTest::GetInstance()->current_test_info()->name();
  }

  void TearDown() override {
    _bridge.reset();  // removes, disconnects and deletes its connections
  }

  // A connection for bridge_id ("" lets the portal choose), linked to a new
  // bridge that owns it; signed in with a pair the portal knows unless told
  // otherwise.
  // A new connection to bridge_id, connected until AUTHENTICATED was heard;
  // *connection stays null when the connection could not be made.
  void connect_authenticated(const char* bridge_id, RemoteBridgeConnection** connection) {
    *connection = connect_new(bridge_id);
    ASSERT_NE(*connection, nullptr);
    ASSERT_EQ((*connection)->connect(), zubsdk::RETURN_CODE_SUCCESS);
    ASSERT_EQ((*connection)->wait_for_state(IBridgeConnection::AUTHENTICATED, WAIT_MS), zubsdk::RETURN_CODE_SUCCESS);
    ASSERT_TRUE(wait_for_events({zubsdk::CONNECTION_EVENT_AUTHENTICATED}));
  }

  RemoteBridgeConnection* connect_new(const char* bridge_id, bool signed_in = true, const char* user = REMOTE_BRIDGE_CONNECTION_USER) {
    const auto options =
        zub_test::make_remote_test_options({BRIDGE_CONNECTION_CLIENT_ID, BRIDGE_CONNECTION_CLIENT_SECRET, _guid}, bridge_id, user, RETRIES);
    _bridge = std::make_unique<zubsdk::Bridge>(bridge_id);
    auto* connection = new RemoteBridgeConnection(options.get());
    if (connection->set_bridge(_bridge.get()) != zubsdk::RETURN_CODE_SUCCESS) {
      connection->destroy();
      delete connection;
      return nullptr;
    }
    connection->add_bridge_connection_listener(&_events);
    if (signed_in) zub_test::sign_in(_portal, connection);
    return connection;
  }

  // The events since the last forget_events, without errors.
  BridgeConnectionEvents events() const { return events_since_mark(_events.events()); }
  BridgeConnectionEvents events_since_mark(const std::vector<ConnectionEventRecorder::Event>& recorded) const {
    BridgeConnectionEvents seen;
    for (size_t i = _mark; i < recorded.size(); ++i) {
      if (!recorded[i].value.is_error) seen.push_back(recorded[i].value.event);
    }
    return seen;
  }
  void forget_events() { _mark = _events.count(); }

  // Waits until the events seen end with expected.
  bool wait_for_events(const BridgeConnectionEvents& expected) {
    return _events.wait_until(
        [&](const std::vector<ConnectionEventRecorder::Event>& recorded) {
          const BridgeConnectionEvents seen = events_since_mark(recorded);
          return seen.size() >= expected.size() &&
                 BridgeConnectionEvents(seen.end() - static_cast<long>(expected.size()), seen.end()) == expected;
        },
        std::chrono::milliseconds(WAIT_MS));
  }

  int refresh_calls() const {
    int calls = 0;
    for (const auto& request : _portal.get_requests()) {
      if (request.path == FakePortal::REFRESH_PATH &&
          request.header("Authorization").find("response=\"\"") == std::string::npos) {
        ++calls;
      }
    }
    return calls;
  }

  FakeBridge _bridge_server;
  FakePortal _portal{BRIDGE_CONNECTION_CLIENT_ID, BRIDGE_CONNECTION_CLIENT_SECRET};
  std::string _guid;
  ConnectionEventRecorder _events;
  size_t _mark = 0;
  std::unique_ptr<zubsdk::Bridge> _bridge;
};

TEST_F(RemoteBridgeConnectionTest, PortalFailuresWhileConnectingEndInDisconnected) {
  zub_test::Watchdog watchdog("remote connect failures");
  struct Case {
    const char* name;
    bool signed_in;
    const char* listing;
    int fault_status;  // 0: none
    const char* fault_body;
    BridgeConnectionEvents expected;
  };
  const std::string rate_limit = FakePortalAnswer::fault(500, "policies.ratelimit.QuotaViolation").body;
  const Case cases[] = {
      {"no refresh token", false, "[]", 0, "",
       {zubsdk::CONNECTION_EVENT_LOGIN_REQUIRED, zubsdk::CONNECTION_EVENT_COULD_NOT_CONNECT}},
      {"no bridge in the account", true, "[]", 0, "",
       {zubsdk::CONNECTION_EVENT_NO_BRIDGE_FOR_PORTAL_ACCOUNT, zubsdk::CONNECTION_EVENT_COULD_NOT_CONNECT}},
      {"rate limit on the listing", true, "[]", 500, rate_limit.c_str(),
       {zubsdk::CONNECTION_EVENT_RATE_LIMIT_QUOTA_VIOLATION, zubsdk::CONNECTION_EVENT_COULD_NOT_CONNECT}},
      // A failed listing is no proof that the account has no bridge.
      {"listing not found", true, R"([{"id":"X"}])", 404, R"({"message":"gone"})",
       {zubsdk::CONNECTION_EVENT_COULD_NOT_CONNECT}},
      {"token unknown", true, "[]", 401, R"({"code":"109"})",
       {zubsdk::CONNECTION_EVENT_TOKEN_UNKNOWN, zubsdk::CONNECTION_EVENT_LOGIN_REQUIRED,
        zubsdk::CONNECTION_EVENT_COULD_NOT_CONNECT}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forget_events();
    _portal.set_bridge_list(c.listing);
    if (c.fault_status != 0) {
      _portal.inject_fault(FakePortal::BRIDGES_PATH, {c.fault_status, c.fault_body, "application/json"});
    }
    RemoteBridgeConnection* connection = connect_new("", c.signed_in);
    ASSERT_NE(connection, nullptr);
    ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
    ASSERT_TRUE(wait_for_events(c.expected)) << ::testing::PrintToString(events());
    EXPECT_EQ(events(), c.expected);
    EXPECT_EQ(connection->wait_for_state(IBridgeConnection::DISCONNECTED, WAIT_MS), zubsdk::RETURN_CODE_SUCCESS);
    _bridge.reset();
  }
  // Kind 12 logged the account out: the stored pair is gone.
  zubsdk::OAuthTokenPair stored;
  EXPECT_FALSE(zubsdk::TokenStorage().retrieve_token_pair(BRIDGE_CONNECTION_CLIENT_ID, _guid.c_str(), &stored));
}

// An expired token during the listing is refreshed once, the listing sent
// again with the new bearer; the first listed bridge is taken.
TEST_F(RemoteBridgeConnectionTest, FirstListedBridgeIsTakenUpperCasedAfterARefresh) {
  zub_test::Watchdog watchdog("remote connect to the first bridge");
  _portal.set_bridge_list(R"([{"id":"00aa11fffebb22cc"},{"id":"00aa11fffebb9999"}])");
  _portal.inject_fault(FakePortal::BRIDGES_PATH,
                       FakePortalAnswer::fault(401, "keymanagement.service.access_token_expired"));
  RemoteBridgeConnection* connection = connect_new("");
  ASSERT_NE(connection, nullptr);
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::AUTHENTICATED, WAIT_MS), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(wait_for_events({zubsdk::CONNECTION_EVENT_CONNECTED, zubsdk::CONNECTION_EVENT_AUTHENTICATED}));

  EXPECT_STREQ(connection->get_remote_connection_options()->get_unique_id(), "00AA11FFFEBB22CC");
  EXPECT_EQ(refresh_calls(), 1);
  const std::string bearer = "Bearer " + _portal.get_access_token();
  bool reached_bridge = false;
  for (const auto& request : _portal.get_requests()) {
    if (request.path.rfind("/v2/bridges/00AA11FFFEBB22CC/", 0) != 0) continue;
    reached_bridge = true;
    EXPECT_EQ(request.header("Authorization"), bearer) << request.path;
    EXPECT_NE(request.path.find(std::string("/") + REMOTE_BRIDGE_CONNECTION_USER), std::string::npos) << request.path;
  }
  EXPECT_TRUE(reached_bridge);
}

// A bridge request answered by a portal failure once connected: the portal
// decides whether it is sent again (with the current bearer) or the
// connection is lost.
TEST_F(RemoteBridgeConnectionTest, PortalFailuresOnceConnected) {
  zub_test::Watchdog watchdog("portal failures once connected");
  RemoteBridgeConnection* connection = nullptr;
  ASSERT_NO_FATAL_FAILURE(connect_authenticated("00AA11FFFEBB22CC", &connection));

  // An expired token: one refresh, the request goes out again with the new
  // bearer and succeeds; no event.
  forget_events();
  const int refreshes = refresh_calls();
  _portal.inject_fault(FakePortal::BRIDGE_ROUTES,
                       FakePortalAnswer::fault(401, "keymanagement.service.access_token_expired"));
  {
    AnswerRecorder answer;
    auto request = connection->do_get("/lights", &answer);
    ASSERT_TRUE(answer.wait());
    EXPECT_EQ(answer.error_count(), 0u);
    EXPECT_EQ(answer.status(), 200u);
  }
  EXPECT_EQ(refresh_calls(), refreshes + 1);
  EXPECT_EQ(connection->get_state(), IBridgeConnection::AUTHENTICATED);

  // The gateway times out every time: sent while the countdown lasts, then
  // the kind-14 error reaches the caller; the state stays.
  _portal.clear_requests();
  _portal.inject_fault(FakePortal::BRIDGE_ROUTES, {504, "<html>timeout</html>", "text/html"}, RETRIES + 1);
  {
    AnswerRecorder answer;
    auto request = connection->do_get("/lights", &answer);
    ASSERT_TRUE(answer.wait());
    EXPECT_EQ(answer.portal_kind(), zubsdk::PortalConnectionError::PORTAL_ERROR_GATEWAY_TIMEOUT);
  }
  EXPECT_EQ(_portal.get_requests().size(), static_cast<size_t>(RETRIES + 1));
  EXPECT_EQ(connection->get_state(), IBridgeConnection::AUTHENTICATED);
  EXPECT_TRUE(events().empty()) << ::testing::PrintToString(events());

  // The rate limit loses the connection.
  _portal.inject_fault(FakePortal::BRIDGE_ROUTES, FakePortalAnswer::fault(500, "policies.ratelimit.QuotaViolation"));
  {
    AnswerRecorder answer;
    auto request = connection->do_get("/lights", &answer);
    ASSERT_TRUE(answer.wait());
  }
  const BridgeConnectionEvents lost = {zubsdk::CONNECTION_EVENT_RATE_LIMIT_QUOTA_VIOLATION, zubsdk::CONNECTION_EVENT_CONNECTION_LOST,
                       zubsdk::CONNECTION_EVENT_DISCONNECTED};
  ASSERT_TRUE(wait_for_events(lost)) << ::testing::PrintToString(events());
  EXPECT_EQ(events(), lost);
  EXPECT_EQ(connection->wait_for_state(IBridgeConnection::DISCONNECTED, WAIT_MS), zubsdk::RETURN_CODE_SUCCESS);

  // A new connect after that disconnect reaches the bridge again.
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(connection->wait_for_state(IBridgeConnection::AUTHENTICATED, WAIT_MS), zubsdk::RETURN_CODE_SUCCESS);
}

// The bridge becomes unreachable once connected, so the connection is being
// restored; the portal then refuses the recovery poll. That ends the restore
// in DISCONNECTED with the recovery heartbeat stopped, and a new connect
// reaches the bridge again instead of staying in AUTHENTICATING.
TEST_F(RemoteBridgeConnectionTest, PortalFailureWhileRestoringThenReconnect) {
  zub_test::Watchdog watchdog("portal failure while restoring");
  RemoteBridgeConnection* connection = nullptr;
  ASSERT_NO_FATAL_FAILURE(connect_authenticated("00AA11FFFEBB22CC", &connection));

  forget_events();
  _portal.stop();
  {
    AnswerRecorder answer;
    auto request = connection->do_get("/lights", &answer);
    ASSERT_TRUE(answer.wait());
  }
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::RESTORING_CONNECTION, WAIT_MS),
            zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(wait_for_events({zubsdk::CONNECTION_EVENT_CONNECTION_LOST})) << ::testing::PrintToString(events());

  _portal.inject_fault(FakePortal::BRIDGE_ROUTES, FakePortalAnswer::fault(500, "policies.ratelimit.QuotaViolation"));
  _portal.start();
  const BridgeConnectionEvents ended = {zubsdk::CONNECTION_EVENT_RATE_LIMIT_QUOTA_VIOLATION, zubsdk::CONNECTION_EVENT_COULD_NOT_CONNECT};
  ASSERT_TRUE(wait_for_events(ended)) << ::testing::PrintToString(events());
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::DISCONNECTED, WAIT_MS), zubsdk::RETURN_CODE_SUCCESS);
  // The recovery poll has stopped: a poll already under way may still land,
  // a running heartbeat (every 200 ms) would bring several.
  _bridge_server.clear_requests();
  EXPECT_FALSE(_bridge_server.wait_for_requests(2, std::chrono::milliseconds(1500)));

  forget_events();
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(connection->wait_for_state(IBridgeConnection::AUTHENTICATED, WAIT_MS), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_TRUE(wait_for_events({zubsdk::CONNECTION_EVENT_CONNECTED, zubsdk::CONNECTION_EVENT_AUTHENTICATED}))
      << ::testing::PrintToString(events());
}

// A disconnect stops the request executor; the next connect starts it again,
// so a transport failure while connecting is sent again as often as the
// retry count says before the connect gives up.
TEST_F(RemoteBridgeConnectionTest, TransportFailuresAreRetriedAgainAfterADisconnect) {
  zub_test::Watchdog watchdog("transport retries after a disconnect");
  RemoteBridgeConnection* connection = connect_new("00AA11FFFEBB22CC");
  ASSERT_NE(connection, nullptr);
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::AUTHENTICATED, WAIT_MS), zubsdk::RETURN_CODE_SUCCESS);
  connection->disconnect();
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::DISCONNECTED, WAIT_MS), zubsdk::RETURN_CODE_SUCCESS);

  // Every connection to the remote API is closed without an answer.
  zub_test::LoopbackTcpListener closing(zub_test::LoopbackTcpListener::BEHAVIOUR_CLOSE_AT_ONCE);
  zubsdk::Sdk::set_remote_api_url(closing.get_url("").c_str());
  forget_events();
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(wait_for_events({zubsdk::CONNECTION_EVENT_COULD_NOT_CONNECT})) << ::testing::PrintToString(events());
  EXPECT_EQ(connection->wait_for_state(IBridgeConnection::DISCONNECTED, WAIT_MS), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_TRUE(closing.wait_for_connections(RETRIES + 1, std::chrono::milliseconds(0)));
  EXPECT_FALSE(closing.wait_for_connections(RETRIES + 2, std::chrono::milliseconds(0)));

  _portal.use_as_remote_api();
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(connection->wait_for_state(IBridgeConnection::AUTHENTICATED, WAIT_MS), zubsdk::RETURN_CODE_SUCCESS);
}

TEST_F(RemoteBridgeConnectionTest, PairsThroughThePortal) {
  zub_test::Watchdog watchdog("pairing through the portal");
  // A bridge of its own: no user name stored for it by an earlier test.
  _bridge_server.set_bridge_id(std::string("00AA11FFFEBB3333"));
  _bridge_server.set_link_button(true);
  RemoteBridgeConnection* connection = connect_new("00AA11FFFEBB3333", true, nullptr);
  ASSERT_NE(connection, nullptr);
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::AUTHENTICATED, WAIT_MS), zubsdk::RETURN_CODE_SUCCESS);
  const char* user = connection->get_connection_options()->get_user_name();
  ASSERT_NE(user, nullptr);
  EXPECT_STRNE(user, REMOTE_BRIDGE_CONNECTION_USER);
  EXPECT_NE(std::string(connection->get_connection_options()->get_connection_string()).find(user),
            std::string::npos);
  bool paired = false;
  for (const auto& request : _portal.get_requests()) {
    paired = paired || (request.method == "POST" && request.path == "/v2/bridges/00AA11FFFEBB3333/");
  }
  EXPECT_TRUE(paired);
}

// Neither the debug log nor what HTTP monitor observers see of a remote
// road carries the bearer token, the refresh token or the bridge user name.
TEST_F(RemoteBridgeConnectionTest, LogAndMonitorShowNoSecretsOfARemoteRoad) {
  zub_test::Watchdog watchdog("secrets of a remote road");
  zub_test::LogCapture log(zubsdk_lib::log::LOG_LEVEL_DEBUG,
                           zubsdk_lib::log::LOG_COMPONENT_CORE | zubsdk_lib::log::LOG_COMPONENT_NETWORK);
  zub_test::RecordingMonitorObserver monitor;
  _portal.set_bridge_list(R"([{"id":"00AA11FFFEBB22CC"}])");
  _portal.inject_fault(FakePortal::BRIDGES_PATH,
                       FakePortalAnswer::fault(401, "keymanagement.service.access_token_expired"));
  RemoteBridgeConnection* connection = connect_new("");
  ASSERT_NE(connection, nullptr);
  const std::string first_access = _portal.get_access_token();
  const std::string first_refresh = _portal.get_refresh_token();
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::AUTHENTICATED, WAIT_MS), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(wait_for_events({zubsdk::CONNECTION_EVENT_AUTHENTICATED}));
  _bridge.reset();

  std::string text;
  for (const std::string& message : log.messages()) text += message + "\n";
  text += monitor.all_text();
  ASSERT_FALSE(monitor.requests().empty());
  const std::string secrets[] = {REMOTE_BRIDGE_CONNECTION_USER, first_access, first_refresh, _portal.get_access_token(),
                                 _portal.get_refresh_token(), BRIDGE_CONNECTION_CLIENT_SECRET};
  for (const std::string& secret : secrets) {
    // Token texts are short ("A1"): look for them as whole words.
    EXPECT_FALSE(std::regex_search(text, std::regex("(^|[^A-Za-z0-9])" + secret + "($|[^A-Za-z0-9])")))
        << secret;
  }
  EXPECT_EQ(text.find("Bearer A"), std::string::npos);
}

}  // namespace
