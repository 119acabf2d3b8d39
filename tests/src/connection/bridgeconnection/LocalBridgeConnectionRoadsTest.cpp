// The roads of a local connection through its state machine, against the
// fake bridge over loopback HTTP: what the application hears, in order, and
// where the connection ends. Timings are shrunk (pairing 50 ms, recovery
// 100 ms, 1 s time-outs, no transport retries); every wait is a condition
// wait with a time-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/connection/bridgeconnection/LocalBridgeConnection.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "support/persistence/Persistence.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"
#include "test_support/bridge/ConnectionEventRecorder.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/connection/FakeHeartbeatManager.h"
#include "test_support/connection/PollingLocalConnection.h"
#include "test_support/connection/RequestCallbackRecorder.h"
#include "test_support/queue/RecordingQueue.h"
#include "test_support/connection/OrderedDispatch.h"

namespace zub_test {
namespace {

using zubsdk::IBridgeConnection;
using Events = std::vector<zubsdk::ConnectionEvent>;

constexpr char CONNECTION_ROADS_USER[] = "roadUser3f9a";
constexpr char CONNECTION_ROADS_BRIDGE_ID[] = "00AA11FFFEBB22CC";  // the fake bridge's
constexpr char OTHER_BRIDGE_ID[] = "00AA11FFFEBB9999";
constexpr auto WAIT = std::chrono::seconds(15);

constexpr auto CONNECTED = zubsdk::CONNECTION_EVENT_CONNECTED;
constexpr auto AUTHENTICATED = zubsdk::CONNECTION_EVENT_AUTHENTICATED;
constexpr auto NOT_AUTHENTICATED = zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED;
constexpr auto CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED = zubsdk::CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED;
constexpr auto CONNECTION_EVENT_CONNECTION_LOST = zubsdk::CONNECTION_EVENT_CONNECTION_LOST;
constexpr auto CONNECTION_EVENT_CONNECTION_RESTORED = zubsdk::CONNECTION_EVENT_CONNECTION_RESTORED;
constexpr auto CONNECTION_EVENT_DISCONNECTED = zubsdk::CONNECTION_EVENT_DISCONNECTED;
constexpr auto CONNECTION_EVENT_BRIDGE_UNIQUE_ID_MISMATCH = zubsdk::CONNECTION_EVENT_BRIDGE_UNIQUE_ID_MISMATCH;

using zub_test::PollingLocalConnection;

// Stores a model of bridge id, as a bridge that once connected leaves it.
void store_snapshot(const char* id) {
  zubsdk::Bridge bridge(id, std::make_unique<RecordingQueue>());
  const zubsdk::clip::String api("1.40.0");
  const zubsdk::clip::String firmware("1940094000");
  const zubsdk::BridgeVersion version(nullptr, &api, &firmware, nullptr);
  zubsdk::BridgeConfiguration configuration;
  configuration.set_version(&version);
  static_cast<zubsdk::BridgeState*>(bridge.get_state())->set_bridge_config(&configuration);
}

std::string clip_error(int type, const std::string& address) {
  return R"([{"error":{"type":)" + std::to_string(type) + R"(,"address":")" + address +
         R"(","description":"refused"}}])";
}

class LocalBridgeConnectionRoadsTest : public ::testing::Test {
 public:
  void SetUp() override { fresh(); }
  void TearDown() override { bridge.reset(); }

  // A new fake bridge, listener, options and user-name store; the previous
  // connection (if any) is gone first.
  void fresh() {
    bridge.reset();
    connection = nullptr;
    fake = std::make_unique<FakeBridge>();
    listener = std::make_unique<ConnectionEventRecorder>();
    use_temp_storage_location("connection-roads");
    fake->start();
    options = std::make_unique<zubsdk::LocalBridgeConnectionOptions>(fake->get_ip_address().c_str(), "app", "device");
    options->set_all_timeouts(1, 1, 1);
    options->set_max_retry_count(0);
    zubsdk::ConnectionTimings timings;
    timings.pairing_retry = std::chrono::milliseconds(50);
    timings.recovery_poll = std::chrono::milliseconds(100);
    timings.dispatcher_wait = zub_test::ORDERED_DISPATCH_WAIT;
    options->set_timings(timings);
  }

  // A bridge object for bridge_id with a linked connection on options.
  void make_connection(const char* bridge_id = CONNECTION_ROADS_BRIDGE_ID) {
    bridge = std::make_unique<zubsdk::Bridge>(bridge_id);
    auto owned = std::make_unique<PollingLocalConnection>(options.get());
    owned->add_bridge_connection_listener(listener.get());
    ASSERT_EQ(owned->set_bridge(bridge.get()), zubsdk::RETURN_CODE_SUCCESS);
    connection = owned.release();  // the bridge's from here on
  }

  // The fake bridge knows CONNECTION_ROADS_USER and the options carry it.
  void use_known_user() {
    fake->add_user(CONNECTION_ROADS_USER);
    options->set_user_name(CONNECTION_ROADS_USER);
  }
  // A bridge object with a paired connection, connected until AUTHENTICATED.
  void connect_paired() {
    use_known_user();
    make_connection();
    ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
    ASSERT_TRUE(hear({CONNECTED, AUTHENTICATED}));
    expect_state(IBridgeConnection::AUTHENTICATED);
  }

  Events heard() const {
    Events events;
    for (const auto& notice : listener->events()) {
      if (!notice.value.is_error) events.push_back(notice.value.event);
    }
    return events;
  }
  size_t errors_heard() const {
    size_t count = 0;
    for (const auto& notice : listener->events()) count += notice.value.is_error ? 1 : 0;
    return count;
  }

  // True once the events heard begin with expected.
  bool hear(const Events& expected) const {
    const auto deadline = std::chrono::steady_clock::now() + WAIT;
    for (;;) {
      const size_t seen = listener->count();
      const Events events = heard();
      if (events.size() >= expected.size()) return std::equal(expected.begin(), expected.end(), events.begin());
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !listener->wait_for_count(seen + 1, left)) return false;
    }
  }
  // True once event was heard count times.
  bool heard_times(zubsdk::ConnectionEvent event, size_t count) const {
    const auto deadline = std::chrono::steady_clock::now() + WAIT;
    for (;;) {
      const size_t seen = listener->count();
      const Events events = heard();
      if (static_cast<size_t>(std::count(events.begin(), events.end(), event)) >= count) return true;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !listener->wait_for_count(seen + 1, left)) return false;
    }
  }
  // Disconnects and waits until DISCONNECTED was heard: whatever the states
  // did on entry is done by then.
  void settle() {
    connection->disconnect();
    ASSERT_TRUE(heard_times(CONNECTION_EVENT_DISCONNECTED, 1));
  }

  // The events heard after prefix.
  Events after(size_t prefix) const {
    const Events events = heard();
    return prefix < events.size() ? Events(events.begin() + prefix, events.end()) : Events{};
  }

  void expect_state(IBridgeConnection::State state) {
    EXPECT_EQ(connection->wait_for_state(state, 15000), zubsdk::RETURN_CODE_SUCCESS) << "ends in " << state;
  }

  size_t requests(const std::string& method, const std::string& path) const {
    const auto all = fake->get_requests();
    return static_cast<size_t>(std::count_if(all.begin(), all.end(), [&](const FakeBridgeRequest& request) {
      return request.method == method && request.path == path;
    }));
  }

  std::unique_ptr<FakeBridge> fake;                  // outlives the connection
  std::unique_ptr<ConnectionEventRecorder> listener;  // outlives the connection
  ConnectionEventRecorder callback;                   // outlives the connection
  std::unique_ptr<zubsdk::LocalBridgeConnectionOptions> options;
  std::unique_ptr<zubsdk::Bridge> bridge;        // destroyed first (member order)
  PollingLocalConnection* connection = nullptr;  // owned by bridge
};

// A road taken from AUTHENTICATED: what the test does and must then hear.
struct Road {
  const char* name;
  std::function<void(LocalBridgeConnectionRoadsTest&)> drive;
};

TEST_F(LocalBridgeConnectionRoadsTest, PairedConnectsAndAuthenticates) {
  ASSERT_NO_FATAL_FAILURE(connect_paired());
  EXPECT_TRUE(connection->get_is_connected());
  EXPECT_EQ(requests("GET", std::string("/api/") + CONNECTION_ROADS_USER + "/config"), 1u);
  settle();
  EXPECT_EQ(zubsdk::BridgeConnectionPersistence::retrieve_username_for_bridge_id(CONNECTION_ROADS_BRIDGE_ID), CONNECTION_ROADS_USER);
}

TEST_F(LocalBridgeConnectionRoadsTest, UnpairedPairsOnceTheLinkButtonIsPressed) {
  // The configuration tells the bridge's address, under which the new user
  // name is stored as well.
  std::string small = fake->small_config_json();
  small.insert(1, R"("ipaddress":")" + fake->get_ip_address() + R"(",)");
  fake->force_answer("GET", "/api/nouser/config", 200, small, FakeBridge::ALWAYS);
  make_connection();
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(hear({CONNECTED, NOT_AUTHENTICATED, CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED,
                    CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED, CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED}));
  // Attempts an interval (50 ms) apart: an attempt starts no sooner than an
  // interval after the one before it started. Arrival times carry each
  // attempt's own delay, so the span of six intervals after the second
  // attempt (the first opens a connection) must reach half of six
  // intervals: an attempt's delay would have to exceed 150 ms before a sound
  // connection fails here, while retrying on every answer stays far below.
  constexpr size_t K = 6;
  ASSERT_TRUE(fake->wait_for(K + 2, [](const FakeBridgeRequest& r) { return r.method == "POST"; }));
  std::vector<std::chrono::steady_clock::time_point> attempts;
  for (const auto& request : fake->get_requests()) {
    if (request.method == "POST") attempts.push_back(request.time);
  }
  EXPECT_GE(attempts[K + 1] - attempts[1], K * std::chrono::milliseconds(50) / 2);
  fake->set_link_button(true);
  ASSERT_TRUE(heard_times(AUTHENTICATED, 1));
  expect_state(IBridgeConnection::AUTHENTICATED);
  const Events tail = after(2);
  ASSERT_FALSE(tail.empty());
  EXPECT_EQ(tail.back(), AUTHENTICATED);
  EXPECT_TRUE(std::all_of(tail.begin(), tail.end() - 1,
                          [](zubsdk::ConnectionEvent e) { return e == CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED; }));

  const std::vector<std::string> users = fake->get_users();
  ASSERT_EQ(users.size(), 1u);
  EXPECT_NE(connection->get_connection_options()->get_connection_string().find("/api/" + users[0]),
            std::string::npos);
  settle();
  EXPECT_EQ(zubsdk::BridgeConnectionPersistence::retrieve_username_for_bridge_id(CONNECTION_ROADS_BRIDGE_ID), users[0]);
  EXPECT_EQ(zubsdk::BridgeConnectionPersistence::retrieve_username_for_bridge_id(fake->get_ip_address().c_str()),
            users[0]);
}

TEST_F(LocalBridgeConnectionRoadsTest, RoadsOfAnAuthenticatedConnection) {
  const std::string poll_path = std::string("/api/") + CONNECTION_ROADS_USER;
  const Road roads[] = {
      {"request while the bridge is down, then back",
       [](LocalBridgeConnectionRoadsTest& t) {
         t.fake->stop();
         // Kept: dropping the request would cancel it, and a canceled
         // request says nothing about the bridge.
         const auto request = t.connection->do_get("/lights", nullptr);
         ASSERT_TRUE(t.hear({CONNECTED, AUTHENTICATED, CONNECTION_EVENT_CONNECTION_LOST}));
         t.expect_state(IBridgeConnection::RESTORING_CONNECTION);
         EXPECT_TRUE(t.connection->get_is_authenticated());
         t.fake->start();
         ASSERT_TRUE(t.hear({CONNECTED, AUTHENTICATED, CONNECTION_EVENT_CONNECTION_LOST,
                             CONNECTION_EVENT_CONNECTION_RESTORED}));
         t.expect_state(IBridgeConnection::AUTHENTICATED);
       }},
      {"poll answered with an unauthorised user",
       [&](LocalBridgeConnectionRoadsTest& t) {
         t.fake->force_answer("GET", poll_path, 200, clip_error(1, "/"), FakeBridge::ALWAYS);
         t.connection->get_heartbeat_manager()->perform_one_heartbeat(zubsdk::BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG);
         ASSERT_TRUE(t.hear({CONNECTED, AUTHENTICATED, NOT_AUTHENTICATED}));
         t.expect_state(IBridgeConnection::WAITING_FOR_AUTHENTICATION);
       }},
      {"disconnect",
       [](LocalBridgeConnectionRoadsTest& t) {
         t.connection->disconnect();
         ASSERT_TRUE(t.hear({CONNECTED, AUTHENTICATED, CONNECTION_EVENT_DISCONNECTED}));
         t.expect_state(IBridgeConnection::DISCONNECTED);
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    fresh();
    ASSERT_NO_FATAL_FAILURE(connect_paired());
    road.drive(*this);
  }
}

// A raw request the application cancels says nothing about the bridge: a
// connect goes on to AUTHENTICATED, and a restoring connection comes back
// once the bridge answers again. Had the cancel counted as a disconnect,
// the connect would have ended in DISCONNECTED without a word, and the
// restoring connection in DISCONNECTED. Transfers get 5 s here, as the
// fake bridge holds them while the request is canceled.
TEST_F(LocalBridgeConnectionRoadsTest, ACanceledRawRequestWhileConnectingOrRestoringKeepsTheRoad) {
  const auto cancel_held_raw_request = [this] {
    RequestCallbackRecorder answer;
    std::unique_ptr<zubsdk_lib::HttpRequest> request = connection->do_get("/sensors", &answer);
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(fake->wait_for(1, [](const FakeBridgeRequest& r) { return r.path.find("/sensors") != std::string::npos; }));
    request->cancel();
    ASSERT_TRUE(answer.wait_for_count(1));
    fake->clear_requests();
  };
  options->set_all_timeouts(5, 5, 5);
  use_known_user();
  make_connection();
  {
    SCOPED_TRACE("connecting");
    fake->hold();
    ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
    ASSERT_TRUE(fake->wait_for(1, [](const FakeBridgeRequest& r) { return r.path.find("/config") != std::string::npos; }));
    ASSERT_NO_FATAL_FAILURE(cancel_held_raw_request());
    fake->release();
    ASSERT_TRUE(hear({CONNECTED, AUTHENTICATED}));
    expect_state(IBridgeConnection::AUTHENTICATED);
  }
  {
    SCOPED_TRACE("restoring");
    fake->stop();
    RequestCallbackRecorder failed;
    const std::unique_ptr<zubsdk_lib::HttpRequest> lost = connection->do_get("/lights", &failed);
    ASSERT_TRUE(hear({CONNECTED, AUTHENTICATED, CONNECTION_EVENT_CONNECTION_LOST}));
    expect_state(IBridgeConnection::RESTORING_CONNECTION);
    fake->hold();
    fake->start();
    ASSERT_NO_FATAL_FAILURE(cancel_held_raw_request());
    fake->release();
    ASSERT_TRUE(hear({CONNECTED, AUTHENTICATED, CONNECTION_EVENT_CONNECTION_LOST, CONNECTION_EVENT_CONNECTION_RESTORED}));
    expect_state(IBridgeConnection::AUTHENTICATED);
  }
  EXPECT_EQ(heard().size(), 4u);
}

// An orderly end: the application disconnects and destroys the bridge while
// the connection is still on its way down (the bridge holds one of its
// requests, which the way down waits for). The bridge's own removal asks
// nothing of such a connection, so no "already disconnecting!" or "already
// disconnected!" is logged for it; a disconnect the application repeats
// meanwhile is logged, at error level, as the misplaced call it is.
TEST_F(LocalBridgeConnectionRoadsTest, AnOrderlyEndLogsOnlyAMisplacedDisconnect) {
  options->set_all_timeouts(5, 5, 5);
  ASSERT_NO_FATAL_FAILURE(connect_paired());
  fake->hold();
  RequestCallbackRecorder answer;
  const std::unique_ptr<zubsdk_lib::HttpRequest> held = connection->do_get("/lights", &answer);
  ASSERT_TRUE(fake->wait_for(1, [](const FakeBridgeRequest& r) { return r.path.find("/lights") != std::string::npos; }));
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_WARNING);
  connection->disconnect();
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::DISCONNECTING, 15000), zubsdk::RETURN_CODE_SUCCESS);
  connection->disconnect();  // the application's second call
  bridge.reset();            // waits for DISCONNECTED, asking the connection nothing more
  fake->release();
  std::size_t disconnecting = 0;
  std::size_t disconnected = 0;
  for (const auto& line : capture.lines()) {
    if (line.message.find("BridgeConnectionState: already disconnecting!") != std::string::npos) {
      ++disconnecting;
      EXPECT_EQ(line.level, "ERROR");
    }
    disconnected += line.message.find("BridgeConnectionState: already disconnected!") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(disconnecting, 1u);
  EXPECT_EQ(disconnected, 0u);
}

TEST_F(LocalBridgeConnectionRoadsTest, ServerErrorOnTheCheckIsALostConnection) {
  use_known_user();
  fake->force_answer("GET", std::string("/api/") + CONNECTION_ROADS_USER, 500, "busy", FakeBridge::ALWAYS);
  make_connection();
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(hear({CONNECTED, CONNECTION_EVENT_CONNECTION_LOST, CONNECTION_EVENT_DISCONNECTED}));
  expect_state(IBridgeConnection::DISCONNECTED);
}

TEST_F(LocalBridgeConnectionRoadsTest, OtherPairingRefusalReachesTheCallbackAndIsRetriedSilently) {
  fake->force_answer("POST", "/api", 200, clip_error(7, "/devicetype"), 1);
  fake->force_answer("POST", "/api/", 200, clip_error(7, "/devicetype"), 1);
  make_connection();
  connection->set_bridge_connection_callback(&callback);  // errors go only to it
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(hear({CONNECTED, NOT_AUTHENTICATED, CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED}));
  // The refused first attempt brought no LINK_BUTTON_NOT_PRESSED: the one
  // heard came from a later attempt.
  EXPECT_GE(requests("POST", "/api") + requests("POST", "/api/"), 2u);
  bool error_heard = false;
  for (const auto& notice : callback.events()) error_heard = error_heard || notice.value.is_error;
  EXPECT_TRUE(error_heard);
}

TEST_F(LocalBridgeConnectionRoadsTest, BridgeWithoutIdIsKnownByItsAddress) {
  fake->add_user(CONNECTION_ROADS_USER);
  // A configuration that names the bridge neither by id nor by its mac.
  std::string small = fake->small_config_json();
  const size_t id = small.find(R"("bridgeid":")");
  small.erase(id, small.find(',', id) - id + 1);
  const size_t mac = small.find(R"("mac":")");
  small.erase(mac, small.find(',', mac) - mac + 1);
  fake->force_answer("GET", "/api/nouser/config", 200, small, FakeBridge::ALWAYS);
  const std::string address = fake->get_ip_address();
  zubsdk::BridgeConnectionPersistence::persist_username_for_bridge_id(CONNECTION_ROADS_USER, address.c_str());
  make_connection("");
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(hear({CONNECTED, AUTHENTICATED}));
  ASSERT_NE(bridge->get_identifier(), nullptr);
  EXPECT_EQ(std::string(bridge->get_identifier()->get()), address);
  EXPECT_STREQ(connection->get_connection_options()->get_user_name(), CONNECTION_ROADS_USER);
}

TEST_F(LocalBridgeConnectionRoadsTest, FastConnect) {
  struct Case {
    const char* name;
    const char* stored;     // the snapshot stored, or null
    const char* fast_id;    // the id fast connection mode asks for
    bool bridge_up;
    Events expected;
    IBridgeConnection::State end;
    bool requests_sent;
  };
  const Case cases[] = {
      {"snapshot of another bridge", OTHER_BRIDGE_ID, OTHER_BRIDGE_ID, true,
       {CONNECTION_EVENT_BRIDGE_UNIQUE_ID_MISMATCH}, IBridgeConnection::DISCONNECTED, false},
      {"nothing stored: slow connect", nullptr, "00AA11FFFEBB0000", true, {CONNECTED, AUTHENTICATED},
       IBridgeConnection::AUTHENTICATED, true},
      {"snapshot of this bridge", CONNECTION_ROADS_BRIDGE_ID, CONNECTION_ROADS_BRIDGE_ID, true, {CONNECTED, AUTHENTICATED},
       IBridgeConnection::AUTHENTICATED, true},
      {"snapshot of this bridge, bridge dead", CONNECTION_ROADS_BRIDGE_ID, CONNECTION_ROADS_BRIDGE_ID, false,
       {CONNECTED, AUTHENTICATED, CONNECTION_EVENT_CONNECTION_LOST}, IBridgeConnection::RESTORING_CONNECTION, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    fake->add_user(CONNECTION_ROADS_USER);
    zubsdk::BridgeConnectionPersistence::persist_username_for_bridge_id(CONNECTION_ROADS_USER, CONNECTION_ROADS_BRIDGE_ID);
    if (c.stored != nullptr) store_snapshot(c.stored);
    options->enable_fast_connection_mode(c.fast_id);
    options->set_user_name(CONNECTION_ROADS_USER);
    make_connection();
    if (!c.bridge_up) fake->stop();
    ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
    ASSERT_TRUE(hear(c.expected));
    expect_state(c.end);
    if (std::string(c.name) == "snapshot of this bridge") {
      // No configuration asked for; one poll of the full configuration.
      ASSERT_TRUE(fake->wait_for(1, [](const FakeBridgeRequest& r) { return r.path == std::string("/api/") + CONNECTION_ROADS_USER; }));
      EXPECT_EQ(requests("GET", std::string("/api/") + CONNECTION_ROADS_USER + "/config"), 0u);
    }
    if (!c.requests_sent) {
      EXPECT_TRUE(fake->get_requests().empty());
    }
  }
}

TEST_F(LocalBridgeConnectionRoadsTest, FirstGenerationBridgeGetsLongerTimeouts) {
  // Default time-outs this once (8 s): a healthy bridge answers at once.
  options = std::make_unique<zubsdk::LocalBridgeConnectionOptions>(fake->get_ip_address().c_str(), "app", "device");
  use_known_user();
  std::string small = fake->small_config_json();
  small.replace(small.find("ZB001"), 5, "VRX205");
  fake->force_answer("GET", std::string("/api/") + CONNECTION_ROADS_USER + "/config", 200, small, 1);
  make_connection();
  const int before = connection->get_connection_options()->get_receive_timeout();
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(hear({CONNECTED}));
  EXPECT_EQ(before, 8);
  EXPECT_EQ(connection->get_connection_options()->get_receive_timeout(), 12);
  EXPECT_EQ(connection->get_connection_options()->get_request_timeout(), 12);
}

}  // namespace
}  // namespace zub_test
