// The threading of the connection state machine with scripted states: each
// activation on its own thread, re-entry while the old thread still runs,
// events queued while a state becomes current, stale handlers, teardown.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "test_support/EventRecorder.h"
#include "test_support/Gate.h"
#include "test_support/Watchdog.h"
#include "test_support/bridge/ConnectionEventRecorder.h"
#include "test_support/connection/OrderedDispatch.h"

namespace zub_test {
namespace {

using zubsdk::BridgeConnectionState;
using zubsdk::IBridgeConnection;

// A state that runs the real event loop, records what its thread handles and
// lets the test hook init, the start of the thread and every event.
class ScriptedState : public BridgeConnectionState {
 public:
  using BridgeConnectionState::BridgeConnectionState;

  std::function<void(ScriptedState&)> on_init;
  std::function<void(ScriptedState&)> on_thread_start;
  // Answers true when it handled the event (the base then does not).
  std::function<bool(ScriptedState&, StateEvent)> on_event;

  EventRecorder<StateEvent> handled;
  EventRecorder<std::thread::id> threads;  // one per thread start

  bool move_to(IBridgeConnection::State state, std::vector<zubsdk::ConnectionEvent> events = {}) {
    return go_to_state(state, events);
  }
  bool notify(zubsdk::ConnectionEvent event) { return send_connection_event(event); }

 protected:
  void init() override {
    if (on_init) on_init(*this);
  }
  void activate_internal() override {
    threads.record(std::this_thread::get_id());
    if (on_thread_start) on_thread_start(*this);
    start_event_loop();
  }
  void handle_state_event(StateEvent event) override {
    if (event != STATE_EVENT_STOP) handled.record(event);
    if (on_event && on_event(*this, event)) return;
    BridgeConnectionState::handle_state_event(event);
  }
};

class ScriptedConnection : public zubsdk::BridgeConnection {
 public:
  explicit ScriptedConnection(const zubsdk::BridgeConnectionOptions* options) : BridgeConnection(options) {
    static const char* const NAMES[STATE_COUNT] = {"Disconnected",  "Connecting",
                                                   "Disconnecting", "Authenticating",
                                                   "Authenticated", "WaitingForAuthentication",
                                                   "RestoringConnection"};
    std::unique_ptr<BridgeConnectionState> states[STATE_COUNT];
    for (int32_t i = 0; i < STATE_COUNT; ++i) {
      auto state = std::make_unique<ScriptedState>(this, NAMES[i], false, false);
      _scripted[i] = state.get();
      states[i] = std::move(state);
    }
    populate_states(states);
  }
  ~ScriptedConnection() override { tear_down(); }

  void start() { _scripted[DISCONNECTED]->activate(); }
  void tear_down() {
    if (_torn_down) return;
    _torn_down = true;
    depopulate_states();
    destroy();
  }
  ScriptedState& state(State state) { return *_scripted[state]; }

 private:
  ScriptedState* _scripted[STATE_COUNT] = {};
  bool _torn_down = false;
};

class BridgeConnectionStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options = std::make_unique<zubsdk::LocalBridgeConnectionOptions>("127.0.0.1", "app", "device");
    zubsdk::ConnectionTimings timings;
    timings.answer_wait_limit = answer_wait_limit;
    timings.dispatcher_wait = zub_test::ORDERED_DISPATCH_WAIT;
    options->set_timings(timings);
    connection = std::make_unique<ScriptedConnection>(options.get());
    connection->add_bridge_connection_listener(&listener);
  }
  void TearDown() override { connection.reset(); }

  std::vector<zubsdk::ConnectionEvent> events_heard() const {
    std::vector<zubsdk::ConnectionEvent> events;
    for (const auto& notice : listener.events()) {
      if (!notice.value.is_error) events.push_back(notice.value.event);
    }
    return events;
  }

  // How long a state waits for an earlier thread of its own, also at
  // teardown (set before SetUp).
  std::chrono::milliseconds answer_wait_limit{5000};
  std::unique_ptr<zubsdk::LocalBridgeConnectionOptions> options;
  ConnectionEventRecorder listener;
  std::unique_ptr<ScriptedConnection> connection;
};

// X to Y to X while X's first thread is still inside the handler that left X:
// the new activation of X waits for that thread and then runs a thread of its
// own; what the old thread does afterwards is stale and changes nothing.
TEST_F(BridgeConnectionStateTest, ReEntryKeepsARunningThreadAndSilencesTheOldOne) {
  ScriptedState& x = connection->state(IBridgeConnection::AUTHENTICATED);
  ScriptedState& y = connection->state(IBridgeConnection::RESTORING_CONNECTION);
  std::atomic<bool> stale_event_sent{true};
  std::atomic<bool> stale_move_done{true};
  Gate old_thread_done;
  std::atomic<int> rounds{0};
  x.on_event = [&](ScriptedState& self, BridgeConnectionState::StateEvent event) {
    if (event != BridgeConnectionState::STATE_EVENT_CONNECTION_LOST || rounds++ > 0) return false;
    EXPECT_TRUE(self.move_to(IBridgeConnection::RESTORING_CONNECTION));
    // Y sends the connection straight back to X; wait until X is current again.
    EXPECT_EQ(connection->wait_for_state(IBridgeConnection::AUTHENTICATED, 5000), zubsdk::RETURN_CODE_SUCCESS);
    stale_event_sent = self.notify(zubsdk::CONNECTION_EVENT_CONNECTION_LOST);
    stale_move_done = self.move_to(IBridgeConnection::DISCONNECTED);
    old_thread_done.open();
    return true;
  };
  y.on_thread_start = [](ScriptedState& self) { self.move_to(IBridgeConnection::AUTHENTICATED); };

  connection->start();
  connection->go_to_state(IBridgeConnection::AUTHENTICATED);
  ASSERT_TRUE(x.threads.wait_for_count(1));
  x.send_state_event(BridgeConnectionState::STATE_EVENT_CONNECTION_LOST);

  ASSERT_TRUE(old_thread_done.wait());
  ASSERT_TRUE(x.threads.wait_for_count(2));
  EXPECT_FALSE(stale_event_sent.load());
  EXPECT_FALSE(stale_move_done.load());
  EXPECT_EQ(connection->get_state(), IBridgeConnection::AUTHENTICATED);

  // The new activation's thread is alive and handles events.
  x.send_state_event(BridgeConnectionState::STATE_EVENT_NOT_AUTHENTICATED);
  ASSERT_TRUE(x.handled.wait_for_count(2));
  EXPECT_EQ(x.handled.events()[1].value, BridgeConnectionState::STATE_EVENT_NOT_AUTHENTICATED);
  connection->tear_down();
  EXPECT_TRUE(events_heard().empty());
}

// Events queued after a state became current and before its thread starts
// are that thread's first, in order; the transition's own connection events
// reach the listeners before anything the new thread sends; events for a
// state that is not current are dropped.
TEST_F(BridgeConnectionStateTest, EventsQueuedWhileBecomingCurrentAreHandledFirstInOrder) {
  ScriptedState& connecting = connection->state(IBridgeConnection::CONNECTING);
  ScriptedState& target = connection->state(IBridgeConnection::AUTHENTICATING);
  // Late answer for a state that is not current: never handled.
  target.send_state_event(BridgeConnectionState::STATE_EVENT_CONNECTION_LOST);
  target.on_init = [](ScriptedState& self) {
    self.send_state_event(BridgeConnectionState::STATE_EVENT_AUTHENTICATED);
    self.send_state_event(BridgeConnectionState::STATE_EVENT_NOT_AUTHENTICATED);
  };
  target.on_thread_start = [](ScriptedState& self) { self.notify(zubsdk::CONNECTION_EVENT_AUTHENTICATED); };
  target.on_event = [](ScriptedState&, BridgeConnectionState::StateEvent) { return true; };
  connecting.on_thread_start = [](ScriptedState& self) {
    self.move_to(IBridgeConnection::AUTHENTICATING,
                 {zubsdk::CONNECTION_EVENT_CONNECTED, zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED});
  };

  connection->start();
  connection->go_to_state(IBridgeConnection::CONNECTING);
  ASSERT_TRUE(target.handled.wait_for_count(2));
  ASSERT_TRUE(listener.wait_for_count(3));
  const auto handled = target.handled.events();
  ASSERT_EQ(handled.size(), 2u);
  EXPECT_EQ(handled[0].value, BridgeConnectionState::STATE_EVENT_AUTHENTICATED);
  EXPECT_EQ(handled[1].value, BridgeConnectionState::STATE_EVENT_NOT_AUTHENTICATED);
  EXPECT_EQ(events_heard(),
            (std::vector<zubsdk::ConnectionEvent>{zubsdk::CONNECTION_EVENT_CONNECTED,
                                                  zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED,
                                                  zubsdk::CONNECTION_EVENT_AUTHENTICATED}));
}

// The application's disconnect reaches a state whose handler is already on
// its way to another state: the next state acts on it, none is lost.
TEST_F(BridgeConnectionStateTest, DisconnectTakenByAStateBeingLeftPassesToTheNext) {
  ScriptedState& authenticated = connection->state(IBridgeConnection::AUTHENTICATED);
  ScriptedState& restoring = connection->state(IBridgeConnection::RESTORING_CONNECTION);
  Gate in_handler;
  Gate disconnect_asked;
  authenticated.on_event = [&](ScriptedState& self, BridgeConnectionState::StateEvent event) {
    if (event != BridgeConnectionState::STATE_EVENT_CONNECTION_LOST) return false;
    in_handler.open();
    EXPECT_TRUE(disconnect_asked.wait());
    self.move_to(IBridgeConnection::RESTORING_CONNECTION, {zubsdk::CONNECTION_EVENT_CONNECTION_LOST});
    return true;
  };
  connection->start();
  connection->go_to_state(IBridgeConnection::AUTHENTICATED);
  authenticated.send_state_event(BridgeConnectionState::STATE_EVENT_CONNECTION_LOST);
  ASSERT_TRUE(in_handler.wait());
  connection->disconnect();  // queued to AUTHENTICATED, which is busy leaving
  disconnect_asked.open();
  EXPECT_EQ(connection->wait_for_state(IBridgeConnection::DISCONNECTING, 5000), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(restoring.handled.wait_for_count(1));
  EXPECT_EQ(restoring.handled.events()[0].value, BridgeConnectionState::STATE_EVENT_DISCONNECT);
}

// Activating the current state again starts no second thread and runs no
// second init.
TEST_F(BridgeConnectionStateTest, ActivateOfTheRunningActivationDoesNothing) {
  ScriptedState& disconnected = connection->state(IBridgeConnection::DISCONNECTED);
  std::atomic<int> inits{0};
  disconnected.on_init = [&](ScriptedState&) { ++inits; };
  connection->start();
  ASSERT_TRUE(disconnected.threads.wait_for_count(1));
  disconnected.activate();
  disconnected.send_state_event(BridgeConnectionState::STATE_EVENT_CONNECTED);
  ASSERT_TRUE(disconnected.handled.wait_for_count(1));
  EXPECT_EQ(disconnected.threads.count(), 1u);
  EXPECT_EQ(inits.load(), 1);
}

// Teardown waits for a state's thread at most the answer-wait limit; here
// that is ten minutes, so a teardown that is not woken when the thread ends
// sits it out and the watchdog fails the test.
class BridgeConnectionStateTeardownTest : public BridgeConnectionStateTest {
 protected:
  void SetUp() override {
    answer_wait_limit = std::chrono::minutes(10);
    BridgeConnectionStateTest::SetUp();
  }
};

// Teardown: states that never ran return at once; a thread blocked in its
// event loop ends; a thread that is inside a handler when teardown begins
// finishes it (its transition now does nothing) before teardown returns.
TEST_F(BridgeConnectionStateTeardownTest, TeardownEndsEveryThreadAndSkipsInactiveStates) {
  zub_test::Watchdog watchdog("teardown with a handler held");
  ScriptedState& authenticated = connection->state(IBridgeConnection::AUTHENTICATED);
  std::atomic<bool> restoring_ran{false};
  connection->state(IBridgeConnection::RESTORING_CONNECTION).on_thread_start = [&](ScriptedState&) {
    restoring_ran = true;
  };
  Gate in_handler;
  Gate release_handler;
  std::atomic<bool> moved_after_teardown{true};
  std::atomic<bool> handler_finished{false};
  authenticated.on_event = [&](ScriptedState& self, BridgeConnectionState::StateEvent event) {
    if (event != BridgeConnectionState::STATE_EVENT_CONNECTION_LOST) return false;
    in_handler.open();
    EXPECT_TRUE(release_handler.wait());
    moved_after_teardown = self.move_to(IBridgeConnection::RESTORING_CONNECTION);
    handler_finished = true;
    return true;
  };
  connection->start();
  connection->go_to_state(IBridgeConnection::AUTHENTICATED);
  authenticated.send_state_event(BridgeConnectionState::STATE_EVENT_CONNECTION_LOST);
  ASSERT_TRUE(in_handler.wait());

  std::thread releaser([&] {
    // Let the handler go on once teardown has cleared the table.
    EXPECT_EQ(connection->wait_for_state(IBridgeConnection::DISCONNECTED, 60000), zubsdk::RETURN_CODE_ERROR);
    release_handler.open();
  });
  connection->tear_down();
  releaser.join();
  EXPECT_TRUE(handler_finished.load());
  EXPECT_FALSE(moved_after_teardown.load());
  EXPECT_FALSE(restoring_ran.load());
}

}  // namespace
}  // namespace zub_test
