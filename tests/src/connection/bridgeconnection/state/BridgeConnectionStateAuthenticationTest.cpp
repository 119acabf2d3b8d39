// The authentication states against a fake bridge on loopback: the check of
// the user name, link-button pairing, the working state's reaction to an
// unauthorised user and to a dead bridge. The connection holds the three
// real states; the states around them are stand-ins (DISCONNECTING goes
// straight to DISCONNECTED and reports it), so the roads end where these
// states hand over. Polls run for real through a FakeHeartbeatManager.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticated.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticating.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateWaitingForAuthentication.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "support/network/http/HttpRequest.h"
#include "support/persistence/Persistence.h"
#include "test_support/LogCapture.h"
#include "test_support/Watchdog.h"
#include "test_support/bridge/ConnectionEventRecorder.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/bridge/RecordingMonitorObserver.h"
#include "test_support/connection/FakeHeartbeatManager.h"
#include "test_support/connection/StubConnectionState.h"
#include "test_support/connection/OrderedDispatch.h"
#include "test_support/connection/RequestCallbackRecorder.h"

namespace zub_test {
namespace {

using zubsdk::IBridgeConnection;
using std::chrono::milliseconds;

constexpr char BRIDGE_ID[] = "00AA11FFFEBB22CC";
constexpr char USER[] = "Us3rKnown5a1e";
constexpr milliseconds PAIRING_INTERVAL{50};
constexpr milliseconds WAIT_LIMIT{2000};
constexpr milliseconds TEST_WAIT{10000};
constexpr milliseconds ARRIVAL_JITTER{15};

// DISCONNECTING's stand-in: back to DISCONNECTED at once, reporting it.
class DisconnectingStandIn : public zubsdk::BridgeConnectionState {
 public:
  explicit DisconnectingStandIn(zubsdk::BridgeConnection* connection)
      : BridgeConnectionState(connection, "Disconnecting", false, false) {}

 protected:
  void activate_internal() override {
    go_to_state(IBridgeConnection::DISCONNECTED, {zubsdk::CONNECTION_EVENT_DISCONNECTED});
  }
};

// A connection with the three authentication states; the heartbeat manager
// it makes polls the fake bridge for real.
class AuthenticationConnection : public zubsdk::BridgeConnection {
 public:
  explicit AuthenticationConnection(const zubsdk::BridgeConnectionOptions* options) : BridgeConnection(options) {
    std::unique_ptr<zubsdk::BridgeConnectionState> states[STATE_COUNT];
    states[DISCONNECTED] = std::make_unique<StubConnectionState>(this, "Disconnected", false, false);
    states[CONNECTING] = std::make_unique<StubConnectionState>(this, "Connecting", false, false);
    states[DISCONNECTING] = std::make_unique<DisconnectingStandIn>(this);
    states[AUTHENTICATING] = std::make_unique<zubsdk::BridgeConnectionStateAuthenticating>(this);
    states[AUTHENTICATED] = std::make_unique<zubsdk::BridgeConnectionStateAuthenticated>(this);
    states[WAITING_FOR_AUTHENTICATION] = std::make_unique<zubsdk::BridgeConnectionStateWaitingForAuthentication>(this);
    states[RESTORING_CONNECTION] = std::make_unique<StubConnectionState>(this, "RestoringConnection", false, true);
    populate_states(states);
    get_state_object(DISCONNECTED)->activate();
  }
  ~AuthenticationConnection() override { destroy(); }

  void destroy() override {
    if (_destroyed) return;
    _destroyed = true;
    depopulate_states();
    BridgeConnection::destroy();
  }

  std::shared_ptr<FakeHeartbeatManager> manager() {
    return std::dynamic_pointer_cast<FakeHeartbeatManager>(get_heartbeat_manager_internal());
  }

 protected:
  std::shared_ptr<zubsdk::IHeartbeatManager> make_heartbeat_manager(const zubsdk::BridgeVersion* /*version*/) override {
    return std::make_shared<FakeHeartbeatManager>(this);
  }

 private:
  bool _destroyed = false;
};

class BridgeConnectionStateAuthenticationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zubsdk_lib::Persistence::set_storage_location(":memory:"); }

  void SetUp() override {
    fake->start();
    options = std::make_unique<zubsdk::LocalBridgeConnectionOptions>(fake->get_ip_address().c_str(), "app", "device");
    zubsdk::ConnectionTimings timings;
    timings.pairing_retry = PAIRING_INTERVAL;
    timings.answer_wait_limit = WAIT_LIMIT;
    timings.dispatcher_wait = zub_test::ORDERED_DISPATCH_WAIT;
    options->set_timings(timings);
    options->set_max_retry_count(0);
    options->set_receive_timeout(5);  // longer than WAIT_LIMIT: silence is judged by the state
    options->set_request_timeout(5);
  }

  // Makes the connection (now that the options are final), links it to a
  // bridge and enters state.
  void enter(IBridgeConnection::State state) {
    bridge = std::make_unique<zubsdk::Bridge>(BRIDGE_ID);
    connection = new AuthenticationConnection(options.get());
    connection->set_bridge_connection_callback(listener.get());
    ASSERT_EQ(connection->set_bridge(bridge.get()), zubsdk::RETURN_CODE_SUCCESS);  // the bridge owns it now
    connection->go_to_state(state);
  }

  // A fresh bridge, fake and listener for the next case.
  void restart() {
    TearDown();
    connection = nullptr;
    fake = std::make_unique<FakeBridge>();
    listener = std::make_unique<ConnectionEventRecorder>();
    SetUp();
  }

  void TearDown() override {
    if (connection != nullptr && connection->get_state() != IBridgeConnection::DISCONNECTED) {
      // The stand-ins of CONNECTING and RESTORING_CONNECTION do not move.
      connection->go_to_state(IBridgeConnection::DISCONNECTED);
    }
    bridge.reset();
    fake->stop();
  }

  using Notices = std::vector<zub_test::EventRecorder<zub_test::ConnectionNotice>::Event>;
  static std::vector<zubsdk::ConnectionEvent> events_in(const Notices& notices) {
    std::vector<zubsdk::ConnectionEvent> events;
    for (const auto& notice : notices) {
      if (!notice.value.is_error) events.push_back(notice.value.event);
    }
    return events;
  }
  std::vector<zubsdk::ConnectionEvent> events_heard() const { return events_in(listener->events()); }
  std::size_t errors_heard() const {
    std::size_t errors = 0;
    for (const auto& notice : listener->events()) errors += notice.value.is_error ? 1 : 0;
    return errors;
  }
  // Waits until the listener heard count connection events.
  bool wait_for_events(std::size_t count) const {
    return listener->wait_until([&](const Notices& notices) { return events_in(notices).size() >= count; },
                                TEST_WAIT);
  }
  // Waits until the listener heard event.
  bool wait_for_event(zubsdk::ConnectionEvent event) const {
    return listener->wait_until(
        [&](const Notices& notices) {
          const std::vector<zubsdk::ConnectionEvent> events = events_in(notices);
          return std::find(events.begin(), events.end(), event) != events.end();
        },
        TEST_WAIT);
  }
  static bool is_pairing(const FakeBridgeRequest& request) {
    return request.method == "POST" && (request.path == "/api" || request.path == "/api/");
  }
  std::vector<FakeBridgeRequest> pairing_requests() const {
    std::vector<FakeBridgeRequest> posts;
    for (const auto& request : fake->get_requests()) {
      if (is_pairing(request)) posts.push_back(request);
    }
    return posts;
  }

  std::unique_ptr<FakeBridge> fake = std::make_unique<FakeBridge>();
  std::unique_ptr<zubsdk::LocalBridgeConnectionOptions> options;
  std::unique_ptr<ConnectionEventRecorder> listener = std::make_unique<ConnectionEventRecorder>();
  std::unique_ptr<zubsdk::Bridge> bridge;
  AuthenticationConnection* connection = nullptr;  // owned by bridge
};

using E = zubsdk::ConnectionEvent;

// The check of AUTHENTICATING, one row per verdict of the bridge.
TEST_F(BridgeConnectionStateAuthenticationTest, CheckVerdictsLeadToTheirStates) {
  struct Case {
    const char* name;
    const char* user;         // in the options; the fake knows only USER
    int forced_status;        // 0: the fake's own answer
    bool hold;                // the fake never answers in time
    std::vector<E> events;
    IBridgeConnection::State final_state;
  };
  const Case cases[] = {
      {"known user", USER, 0, false, {zubsdk::CONNECTION_EVENT_AUTHENTICATED}, IBridgeConnection::AUTHENTICATED},
      {"unknown user", "Us3rStranger", 0, false, {zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED},
       IBridgeConnection::WAITING_FOR_AUTHENTICATION},
      {"server error", USER, 500, false, {zubsdk::CONNECTION_EVENT_CONNECTION_LOST, zubsdk::CONNECTION_EVENT_DISCONNECTED},
       IBridgeConnection::DISCONNECTED},
      {"no answer in time", USER, 0, true,
       {zubsdk::CONNECTION_EVENT_CONNECTION_LOST, zubsdk::CONNECTION_EVENT_DISCONNECTED},
       IBridgeConnection::DISCONNECTED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    fake->add_user(USER);
    options->set_user_name(c.user);
    if (c.forced_status != 0) {
      fake->force_answer("GET", std::string("/api/") + c.user, c.forced_status, "internal error", FakeBridge::ALWAYS,
                        "text/plain");
    }
    if (c.hold) fake->hold();
    LogCapture log(zubsdk_lib::log::LOG_LEVEL_WARNING, zubsdk_lib::log::LOG_COMPONENT_ALL);
    const auto start = std::chrono::steady_clock::now();
    enter(IBridgeConnection::AUTHENTICATING);
    ASSERT_TRUE(wait_for_events(c.events.size()));
    EXPECT_EQ(connection->wait_for_state(c.final_state, 5000), zubsdk::RETURN_CODE_SUCCESS);
    // Waiting for authentication starts pairing at once, so on a slow
    // machine its first "link button not pressed" may already be heard.
    std::vector<E> heard = events_heard();
    while (c.final_state == IBridgeConnection::WAITING_FOR_AUTHENTICATION && heard.size() > c.events.size() &&
           heard.back() == zubsdk::CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED) {
      heard.pop_back();
    }
    EXPECT_EQ(heard, c.events);
    // An answer is a verdict at once, an HTTP error status included; only
    // silence waits for the limit.
    EXPECT_EQ(log.count_containing("no answer to the authentication check in time"), c.hold ? 1u : 0u);
    if (c.hold) {
      EXPECT_GE(std::chrono::steady_clock::now() - start, WAIT_LIMIT);
      fake->release();
    }
    // One check only, through the heartbeat manager the state made.
    const auto manager = connection->manager();
    ASSERT_NE(manager, nullptr);
    const std::vector<std::string> calls = manager->calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "perform_one 0"), 1);
  }
}

// Unpaired: NOT_AUTHENTICATED without a check, then one pairing request per
// interval and never before the previous answer, one LINK_BUTTON_NOT_PRESSED
// per refusal; the pressed button leads to AUTHENTICATED with the new user
// in the connection string, stored under the bridge id.
TEST_F(BridgeConnectionStateAuthenticationTest, PairingRetriesAfterEachAnswerUntilTheButtonIsPressed) {
  enter(IBridgeConnection::AUTHENTICATING);
  ASSERT_TRUE(wait_for_events(5));  // NOT_AUTHENTICATED and four refusals
  // An interval apart, averaged over the run: a single arrival jitters with
  // the queue's sending.
  const std::vector<FakeBridgeRequest> fast = pairing_requests();
  ASSERT_GE(fast.size(), 4u);
  EXPECT_GE((fast.back().time - fast.front().time) / (fast.size() - 1), PAIRING_INTERVAL - ARRIVAL_JITTER);

  // Never before the previous answer: while the bridge holds one, no
  // further attempt, however many intervals pass.
  fake->hold();
  const std::size_t sent = pairing_requests().size();
  ASSERT_TRUE(fake->wait_for(sent + 1, is_pairing));
  EXPECT_FALSE(fake->wait_for(sent + 2, is_pairing, 4 * PAIRING_INTERVAL));
  fake->set_link_button(true);
  fake->release();
  ASSERT_TRUE(wait_for_event(zubsdk::CONNECTION_EVENT_AUTHENTICATED));
  ASSERT_TRUE(connection->manager()->wait_for_polls(1, TEST_WAIT));

  std::vector<E> events = events_heard();
  ASSERT_GE(events.size(), 6u);
  EXPECT_EQ(events.front(), zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED);
  EXPECT_EQ(events.back(), zubsdk::CONNECTION_EVENT_AUTHENTICATED);
  const auto refusals = static_cast<std::size_t>(
      std::count(events.begin(), events.end(), zubsdk::CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED));
  EXPECT_EQ(refusals, events.size() - 2);
  const std::vector<FakeBridgeRequest> posts = pairing_requests();
  EXPECT_EQ(posts.size(), refusals + 1);  // one attempt per refusal, then the accepted one
  // No check before pairing (the connection had no user name); one after.
  const std::vector<FakeBridgeRequest> requests = fake->get_requests();
  ASSERT_EQ(requests.size(), posts.size() + 1);
  EXPECT_EQ(requests.back().method, "GET");
  EXPECT_EQ(requests.back().path, "/api/" + fake->get_users().back());

  const std::string user = fake->get_users().back();
  EXPECT_STREQ(connection->get_connection_options()->get_user_name(), user.c_str());
  EXPECT_NE(connection->get_connection_options()->get_connection_string().find("/api/" + user), std::string::npos);
  EXPECT_EQ(zubsdk::BridgeConnectionPersistence::retrieve_username_for_bridge_id(BRIDGE_ID), user);
  // The full configuration is polled once after pairing.
  const std::vector<std::string> calls = connection->manager()->calls();
  EXPECT_EQ(calls, std::vector<std::string>{"perform_one 0"});
}

// Another CLIP error on the pairing request reaches the connection callback
// and brings another attempt, without LINK_BUTTON_NOT_PRESSED.
TEST_F(BridgeConnectionStateAuthenticationTest, OtherPairingErrorReachesTheCallbackAndRetriesSilently) {
  const std::string invalid_value =
      R"([{"error":{"type":7,"address":"/devicetype","description":"invalid value, app#device, for parameter, devicetype"}}])";
  fake->force_answer("POST", "/api/", 200, invalid_value, 1);
  fake->force_answer("POST", "/api", 200, invalid_value, 1);
  enter(IBridgeConnection::WAITING_FOR_AUTHENTICATION);

  ASSERT_TRUE(fake->wait_for(2, is_pairing));
  ASSERT_TRUE(wait_for_events(1));  // the second attempt's refusal
  ASSERT_TRUE(listener->wait_for_count(2));
  const auto notices = listener->events();
  ASSERT_TRUE(notices[0].value.is_error);
  EXPECT_EQ(notices[1].value.event, zubsdk::CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED);
  EXPECT_EQ(errors_heard(), 1u);
}

// In AUTHENTICATED, a poll answered with an unauthorised user goes back to
// pairing.
TEST_F(BridgeConnectionStateAuthenticationTest, UnauthorisedUserOnAPollGoesBackToPairing) {
  fake->add_user(USER);
  options->set_user_name(USER);
  enter(IBridgeConnection::AUTHENTICATING);
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::AUTHENTICATED, 5000), zubsdk::RETURN_CODE_SUCCESS);

  fake->force_answer("GET", std::string("/api/") + USER, 200,
                    R"([{"error":{"type":1,"address":"/","description":"unauthorized user"}}])", FakeBridge::ALWAYS);
  connection->manager()->perform_one_heartbeat(zubsdk::BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG);
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::WAITING_FOR_AUTHENTICATION, 5000),
            zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(wait_for_events(2));
  EXPECT_EQ(events_heard()[1], zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED);
}

// An application's cancel of its own raw request is no reason to end the
// connection: the working state stays, and a later poll's verdict is still
// judged by it (a disconnect queued by the cancel would come first).
TEST_F(BridgeConnectionStateAuthenticationTest, ACanceledRawRequestLeavesTheConnectionAuthenticated) {
  fake->add_user(USER);
  options->set_user_name(USER);
  enter(IBridgeConnection::AUTHENTICATING);
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::AUTHENTICATED, 5000), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(wait_for_events(1));

  fake->hold();
  RequestCallbackRecorder answer;
  std::unique_ptr<zubsdk_lib::HttpRequest> request = connection->do_get("/lights", &answer);
  ASSERT_NE(request, nullptr);
  ASSERT_TRUE(fake->wait_for(1, [](const FakeBridgeRequest& r) { return r.path.find("/lights") != std::string::npos; }));
  request->cancel();
  ASSERT_TRUE(answer.wait_for_count(1));
  EXPECT_TRUE(answer.events()[0].value.errors.empty());
  fake->release();

  fake->force_answer("GET", std::string("/api/") + USER, 200,
                     R"([{"error":{"type":1,"address":"/","description":"unauthorized user"}}])", FakeBridge::ALWAYS);
  connection->manager()->perform_one_heartbeat(zubsdk::BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG);
  ASSERT_TRUE(wait_for_events(2));
  EXPECT_EQ(events_heard(),
            (std::vector<E>{zubsdk::CONNECTION_EVENT_AUTHENTICATED, zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED}));
  EXPECT_EQ(connection->get_state(), IBridgeConnection::WAITING_FOR_AUTHENTICATION);
  request.reset();
}

// Entered straight from a fast connect (no heartbeat manager yet), the
// working state checks the bridge once: a dead one is lost at once.
TEST_F(BridgeConnectionStateAuthenticationTest, FastConnectEntryPollsOnceAndNoticesADeadBridge) {
  fake->add_user(USER);
  options->set_user_name(USER);
  {
    SCOPED_TRACE("bridge answers");
    enter(IBridgeConnection::AUTHENTICATED);
    ASSERT_TRUE(fake->wait_for(1, [](const FakeBridgeRequest& r) { return r.method == "GET"; }));
    ASSERT_TRUE(connection->manager()->wait_for_polls(1, TEST_WAIT));
    EXPECT_EQ(connection->get_state(), IBridgeConnection::AUTHENTICATED);
    EXPECT_EQ(connection->manager()->calls(), std::vector<std::string>{"perform_one 0"});
    EXPECT_TRUE(events_heard().empty());
  }
  restart();
  options->set_user_name(USER);
  {
    SCOPED_TRACE("bridge gone");
    fake->stop();
    enter(IBridgeConnection::AUTHENTICATED);
    ASSERT_EQ(connection->wait_for_state(IBridgeConnection::RESTORING_CONNECTION, 5000),
              zubsdk::RETURN_CODE_SUCCESS);
    ASSERT_TRUE(wait_for_events(1));
    EXPECT_EQ(events_heard().front(), zubsdk::CONNECTION_EVENT_CONNECTION_LOST);
  }
}

// disconnect while a pairing request is unanswered: it is cancelled, its
// late answer changes nothing, and the road ends in DISCONNECTED; tearing the
// connection down mid-pairing returns within the bound.
TEST_F(BridgeConnectionStateAuthenticationTest, LeavingPairingCancelsTheAttemptInFlight) {
  fake->hold();
  enter(IBridgeConnection::WAITING_FOR_AUTHENTICATION);
  ASSERT_TRUE(fake->wait_for(1, is_pairing));
  connection->disconnect();
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::DISCONNECTED, 5000), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(wait_for_events(1));
  fake->release();
  EXPECT_EQ(events_heard(), std::vector<E>{zubsdk::CONNECTION_EVENT_DISCONNECTED});
  EXPECT_EQ(pairing_requests().size(), 1u);

  // The held attempt's transfer would end only after ten minutes, and the
  // bridge lets it go only after the teardown: a teardown that waited for
  // it would not return before the watchdog fails the test. Every wait of
  // the states is bounded by the answer-wait limit.
  restart();
  options->set_receive_timeout(600);
  options->set_request_timeout(600);
  fake->hold();
  enter(IBridgeConnection::WAITING_FOR_AUTHENTICATION);
  ASSERT_TRUE(fake->wait_for(1, is_pairing));
  {
    zub_test::Watchdog watchdog("teardown mid-pairing", std::chrono::seconds(120));
    connection->go_to_state(IBridgeConnection::DISCONNECTED);  // so the bridge does not wait for it
    bridge.reset();  // destroys the connection
    connection = nullptr;
  }
  fake->release();
}

// The user name a pairing creates reaches neither the debug log nor the
// HTTP monitor.
TEST_F(BridgeConnectionStateAuthenticationTest, PairingRoadLogsAndMonitorsNoUserName) {
  LogCapture log(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL);
  RecordingMonitorObserver monitor;
  enter(IBridgeConnection::AUTHENTICATING);
  ASSERT_TRUE(wait_for_events(2));  // NOT_AUTHENTICATED, LINK_BUTTON_NOT_PRESSED
  fake->set_link_button(true);
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::AUTHENTICATED, 5000), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(connection->manager()->wait_for_polls(1, TEST_WAIT));  // the poll after pairing
  TearDown();
  connection = nullptr;

  const std::string user = fake->get_users().back();
  ASSERT_FALSE(user.empty());
  std::string logged;
  for (const std::string& message : log.messages()) logged += message + "\n";
  EXPECT_NE(logged.find("WaitingForAuthentication"), std::string::npos);
  EXPECT_EQ(logged.find(user), std::string::npos);
  EXPECT_EQ(monitor.all_text().find(user), std::string::npos);
  EXPECT_FALSE(monitor.requests().empty());
}

}  // namespace
}  // namespace zub_test
