// Connect, disconnect and destroy at random points of a local connection's
// roads (connecting, pairing, authenticated, restoring), against the fake
// bridge on loopback, under the thread sanitizer. Every event sequence the
// application hears must be a walk of the transition tables; every round
// ends DISCONNECTED with the state threads gone. Also: a whitelist answer
// that arrives after pairing was left changes nothing, and a bridge torn
// down mid-pairing (its queue stopped first) returns within the bound.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/connection/bridgeconnection/LocalBridgeConnection.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "support/persistence/Persistence.h"
#include "test_support/TestSupport.h"
#include "test_support/Watchdog.h"
#include "test_support/WaitUntil.h"
#include "test_support/bridge/ConnectionEventRecorder.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/connection/FakeHeartbeatManager.h"
#include "test_support/connection/OrderedDispatch.h"
#include "test_support/connection/PollingLocalConnection.h"

namespace zub_test {
namespace {

using zubsdk::ConnectionEvent;
using zubsdk::IBridgeConnection;

constexpr char CONNECTION_STRESS_USER[] = "stressUser51c2";
constexpr char CONNECTION_STRESS_BRIDGE_ID[] = "00AA11FFFEBB22CC";  // the fake bridge's

using zub_test::PollingLocalConnection;

// What the listener hears, checked against the transition tables: a walk
// over the connection states where a transition either sends its events or
// (disconnects) none. The checker follows every state the events allow.
class TransitionChecker {
 public:
  using State = IBridgeConnection::State;

  // Feeds one event; false when no allowed walk explains it.
  bool accept(ConnectionEvent event) {
    std::set<State> next;
    for (State from : closure(_states)) {
      for (const Row& row : rows()) {
        if (row.from == from && row.event == event) next.insert(row.to);
      }
    }
    _states = next;
    return !_states.empty();
  }
  // True when the events so far may have ended in state.
  bool may_be_in(State state) const { return closure(_states).count(state) > 0; }

 private:
  struct Row {
    State from;
    ConnectionEvent event;  // CONNECTION_EVENT_NONE: a silent transition
    State to;
  };
  // The transitions as the application sees them; a row with two events is
  // written as two rows through a state of its own (fast connect).
  static const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {IBridgeConnection::DISCONNECTED, zubsdk::CONNECTION_EVENT_NONE, IBridgeConnection::CONNECTING},
        {IBridgeConnection::CONNECTING, zubsdk::CONNECTION_EVENT_CONNECTED, IBridgeConnection::AUTHENTICATING},
        {IBridgeConnection::CONNECTING, zubsdk::CONNECTION_EVENT_COULD_NOT_CONNECT, IBridgeConnection::DISCONNECTED},
        {IBridgeConnection::CONNECTING, zubsdk::CONNECTION_EVENT_NONE, IBridgeConnection::DISCONNECTED},
        {IBridgeConnection::AUTHENTICATING, zubsdk::CONNECTION_EVENT_AUTHENTICATED, IBridgeConnection::AUTHENTICATED},
        {IBridgeConnection::AUTHENTICATING, zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED,
         IBridgeConnection::WAITING_FOR_AUTHENTICATION},
        {IBridgeConnection::AUTHENTICATING, zubsdk::CONNECTION_EVENT_CONNECTION_LOST, IBridgeConnection::DISCONNECTING},
        {IBridgeConnection::AUTHENTICATING, zubsdk::CONNECTION_EVENT_NONE, IBridgeConnection::DISCONNECTING},
        {IBridgeConnection::AUTHENTICATED, zubsdk::CONNECTION_EVENT_CONNECTION_LOST,
         IBridgeConnection::RESTORING_CONNECTION},
        {IBridgeConnection::AUTHENTICATED, zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED,
         IBridgeConnection::WAITING_FOR_AUTHENTICATION},
        {IBridgeConnection::AUTHENTICATED, zubsdk::CONNECTION_EVENT_NONE, IBridgeConnection::DISCONNECTING},
        {IBridgeConnection::WAITING_FOR_AUTHENTICATION, zubsdk::CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED,
         IBridgeConnection::WAITING_FOR_AUTHENTICATION},
        {IBridgeConnection::WAITING_FOR_AUTHENTICATION, zubsdk::CONNECTION_EVENT_AUTHENTICATED,
         IBridgeConnection::AUTHENTICATED},
        {IBridgeConnection::WAITING_FOR_AUTHENTICATION, zubsdk::CONNECTION_EVENT_CONNECTION_LOST,
         IBridgeConnection::DISCONNECTING},
        {IBridgeConnection::WAITING_FOR_AUTHENTICATION, zubsdk::CONNECTION_EVENT_NONE,
         IBridgeConnection::DISCONNECTING},
        {IBridgeConnection::RESTORING_CONNECTION, zubsdk::CONNECTION_EVENT_CONNECTION_RESTORED,
         IBridgeConnection::AUTHENTICATED},
        {IBridgeConnection::RESTORING_CONNECTION, zubsdk::CONNECTION_EVENT_NONE, IBridgeConnection::DISCONNECTING},
        {IBridgeConnection::DISCONNECTING, zubsdk::CONNECTION_EVENT_DISCONNECTED, IBridgeConnection::DISCONNECTED},
    };
    return table;
  }
  static std::set<State> closure(std::set<State> states) {
    std::vector<State> open(states.begin(), states.end());
    while (!open.empty()) {
      const State from = open.back();
      open.pop_back();
      for (const Row& row : rows()) {
        if (row.from == from && row.event == zubsdk::CONNECTION_EVENT_NONE && states.insert(row.to).second) {
          open.push_back(row.to);
        }
      }
    }
    return states;
  }

  std::set<State> _states{IBridgeConnection::DISCONNECTED};
};

class LocalBridgeConnectionStressTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { use_temp_storage_location("connection-stress"); }

  void SetUp() override {
    fake.start();
    fake.add_user(CONNECTION_STRESS_USER);
    dead.start();
    dead.stop();  // its port now refuses connections
  }

  std::unique_ptr<zubsdk::LocalBridgeConnectionOptions> options_for(bool paired) const {
    auto options = std::make_unique<zubsdk::LocalBridgeConnectionOptions>(fake.get_ip_address().c_str(), "app", "device");
    options->set_all_timeouts(1, 1, 1);
    options->set_max_retry_count(0);
    if (paired) options->set_user_name(CONNECTION_STRESS_USER);
    zubsdk::ConnectionTimings timings;
    timings.pairing_retry = std::chrono::milliseconds(10);
    timings.recovery_poll = std::chrono::milliseconds(20);
    // The tables judge the order of the events heard.
    timings.dispatcher_wait = zub_test::ORDERED_DISPATCH_WAIT;
    timings.answer_wait_limit = std::chrono::milliseconds(3000);
    options->set_timings(timings);
    return options;
  }

  // A connection on options_for(paired) that listener hears, linked to
  // bridge, which owns it from then on; null (with a failure) when the link
  // is refused.
  PollingLocalConnection* link_connection(zubsdk::Bridge& bridge, ConnectionEventRecorder& listener,
                                          bool paired) const {
    auto owned = std::make_unique<PollingLocalConnection>(options_for(paired).get());
    owned->add_bridge_connection_listener(&listener);
    const zubsdk::ReturnCode linked = owned->set_bridge(&bridge);
    EXPECT_EQ(linked, zubsdk::RETURN_CODE_SUCCESS);
    return linked == zubsdk::RETURN_CODE_SUCCESS ? owned.release() : nullptr;
  }

  FakeBridge fake;
  FakeBridge dead;
};

std::vector<ConnectionEvent> events_of(const ConnectionEventRecorder& recorder) {
  std::vector<ConnectionEvent> events;
  for (const auto& notice : recorder.events()) {
    if (!notice.value.is_error) events.push_back(notice.value.event);
  }
  return events;
}

// Waits until the recorder holds count events (errors not counted).
bool wait_for_events(const ConnectionEventRecorder& recorder, size_t count) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    const size_t seen = recorder.count();
    if (events_of(recorder).size() >= count) return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !recorder.wait_for_count(seen + 1, left)) return false;
  }
}

// Waits until the events the recorder heard may have ended in state; false
// when an event breaks the tables or the wait runs out.
bool wait_for_walk_to(const ConnectionEventRecorder& recorder, IBridgeConnection::State state) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    const size_t seen = recorder.count();
    TransitionChecker checker;
    for (ConnectionEvent event : events_of(recorder)) {
      if (!checker.accept(event)) return false;
    }
    if (checker.may_be_in(state)) return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !recorder.wait_for_count(seen + 1, left)) return false;
  }
}

TEST_F(LocalBridgeConnectionStressTest, RandomDisconnectsAndTeardownsFollowTheTables) {
  enum Road { PAIRED, PAIRING, RESTORING };
  enum End { DISCONNECT, DESTROY };
  std::mt19937 random(39);
  for (int round = 0; round < 200; ++round) {
    const Road road = static_cast<Road>(random() % 3);
    const End end = static_cast<End>(random() % 2);
    // How many events to hear before the end comes (0: at once), up to what
    // the road surely sends: paired CONNECTED, AUTHENTICATED; pairing
    // CONNECTED, NOT_AUTHENTICATED and LINK_BUTTON_NOT_PRESSED without end;
    // restoring CONNECTED, AUTHENTICATED, CONNECTION_LOST.
    static const size_t MOST[] = {2, 4, 3};
    const size_t point = random() % (MOST[road] + 1);
    SCOPED_TRACE("round " + std::to_string(round) + " road " + std::to_string(road) + " end " +
                 std::to_string(end) + " after " + std::to_string(point));

    // A paired round stored the user name; a pairing round starts without.
    if (road == PAIRING) zubsdk::BridgeConnectionPersistence::delete_username_for_bridge_id(CONNECTION_STRESS_BRIDGE_ID);
    ConnectionEventRecorder listener;  // outlives the connection
    auto bridge = std::make_unique<zubsdk::Bridge>(CONNECTION_STRESS_BRIDGE_ID);
    PollingLocalConnection* connection = link_connection(*bridge, listener, road != PAIRING);
    ASSERT_NE(connection, nullptr);
    ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);

    // Kept until the round ends: dropping it would cancel it, and a
    // canceled request tells the connection nothing.
    std::unique_ptr<zubsdk_lib::HttpRequest> lost_request;
    if (road == RESTORING && wait_for_events(listener, 2)) {
      // Requests now reach a closed port: the connection is lost and the
      // recovery polls keep failing. (The options already carry the user
      // name: the state threads own it while the connection runs.)
      static_cast<zubsdk::LocalBridgeConnectionOptions*>(connection->get_connection_options())
          ->set_ip_address(dead.get_ip_address().c_str());
      lost_request = connection->do_get("/lights", nullptr);
    }
    if (point > 0) {
      EXPECT_TRUE(wait_for_events(listener, point));
    }

    if (end == DISCONNECT) {
      connection->disconnect();
      EXPECT_EQ(connection->wait_for_state(IBridgeConnection::DISCONNECTED, 10000), zubsdk::RETURN_CODE_SUCCESS);
      // The DISCONNECTED event follows the state on the dispatcher, and a
      // teardown drops the calls still queued there: it has to be heard
      // while the bridge lives.
      EXPECT_TRUE(wait_for_walk_to(listener, IBridgeConnection::DISCONNECTED));
    }
    {
      // Every wait on the way is bounded (transfers 1 s, answers 3 s): a
      // teardown that hangs fails at the watchdog.
      Watchdog watchdog("teardown of round " + std::to_string(round), std::chrono::seconds(120));
      lost_request.reset();
      bridge.reset();  // stops the queue, disconnects and deletes the connection
    }

    TransitionChecker checker;
    const std::vector<ConnectionEvent> heard = events_of(listener);
    for (size_t i = 0; i < heard.size(); ++i) {
      ASSERT_TRUE(checker.accept(heard[i])) << "event " << i << " (" << heard[i] << ") breaks the tables";
    }
    if (HasFatalFailure()) return;
  }
}

// A pairing attempt held in the bridge, its answer a new user, released only
// once the connection has left pairing for DISCONNECTED. The link button is
// pressed only while that attempt is held, so no other attempt can pair
// however the threads are scheduled.
TEST_F(LocalBridgeConnectionStressTest, LateWhitelistAnswerChangesNothing) {
  zubsdk::BridgeConnectionPersistence::delete_username_for_bridge_id(CONNECTION_STRESS_BRIDGE_ID);
  ConnectionEventRecorder listener;
  auto bridge = std::make_unique<zubsdk::Bridge>(CONNECTION_STRESS_BRIDGE_ID);
  PollingLocalConnection* connection = link_connection(*bridge, listener, false);
  ASSERT_NE(connection, nullptr);
  const auto is_pairing = [](const FakeBridgeRequest& r) {
    return r.method == "POST" && (r.path == "/api" || r.path == "/api/");
  };
  const auto pairing_attempts = [&] {
    size_t n = 0;
    for (const FakeBridgeRequest& r : fake.get_requests()) n += is_pairing(r);
    return n;
  };

  fake.set_link_button(false);  // attempts are refused until the held one
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(wait_for_events(listener, 2));  // CONNECTED, NOT_AUTHENTICATED
  // Every attempt that arrives from now on is held.
  fake.hold();
  const size_t attempts_before = pairing_attempts();
  ASSERT_TRUE(fake.wait_for(attempts_before + 1, is_pairing));
  fake.set_link_button(true);  // the answer, made when released, is a new user

  connection->disconnect();  // cancels the held attempt
  ASSERT_EQ(connection->wait_for_state(IBridgeConnection::DISCONNECTED, 10000), zubsdk::RETURN_CODE_SUCCESS);
  // Events are delivered on threads of their own: the state is left once
  // its DISCONNECTED is heard.
  ASSERT_TRUE(zub_test::wait_until(
      [&] {
        const std::vector<ConnectionEvent> heard = events_of(listener);
        return !heard.empty() && heard.back() == zubsdk::CONNECTION_EVENT_DISCONNECTED;
      },
      std::chrono::seconds(20)));
  const size_t events_before_answer = events_of(listener).size();
  const size_t users_before_answer = fake.get_users().size();
  fake.release();  // the answer now comes late
  // The bridge made the new user: the late answer is a success.
  ASSERT_TRUE(zub_test::wait_until([&] { return fake.get_users().size() > users_before_answer; },
                                   std::chrono::seconds(20)));
  // Nothing follows it. The window only gives a wrong event the time to
  // come: a slow machine can make this miss one, never fail wrongly.
  listener.wait_for_count(listener.count() + 1, std::chrono::milliseconds(500));
  const std::vector<ConnectionEvent> heard = events_of(listener);
  EXPECT_EQ(events_before_answer, heard.size());
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), zubsdk::CONNECTION_EVENT_DISCONNECTED);
  for (ConnectionEvent event : heard) EXPECT_NE(event, zubsdk::CONNECTION_EVENT_AUTHENTICATED);
  EXPECT_EQ(connection->get_state(), IBridgeConnection::DISCONNECTED);
  bridge.reset();
}

TEST_F(LocalBridgeConnectionStressTest, TeardownMidPairingReturnsWithinTheBound) {
  zubsdk::BridgeConnectionPersistence::delete_username_for_bridge_id(CONNECTION_STRESS_BRIDGE_ID);
  ConnectionEventRecorder listener;
  auto bridge = std::make_unique<zubsdk::Bridge>(CONNECTION_STRESS_BRIDGE_ID);
  PollingLocalConnection* connection = link_connection(*bridge, listener, false);
  ASSERT_NE(connection, nullptr);
  ASSERT_EQ(connection->connect(), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(wait_for_events(listener, 2));
  fake.hold();  // the pairing attempt under way gets no answer
  ASSERT_TRUE(fake.wait_for(1, [](const FakeBridgeRequest& r) { return r.method == "POST"; }));
  {
    // The bridge lets the attempt go only afterwards; its transfer ends at
    // its own time-out (1 s) and every other wait is bounded too, so a
    // teardown that hangs fails at the watchdog.
    Watchdog watchdog("teardown mid-pairing", std::chrono::seconds(60));
    bridge.reset();  // stops its queue first, then removes the connection
  }
  fake.release();
}

}  // namespace
}  // namespace zub_test
