// The known-bridges updater: which pairings of connection and bridge-state
// events record the bridge, that events reach it through a real connection
// and a real bridge state, and that stop leaves no call running or to come,
// even while one is held inside the record step.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/knownbridges/KnownBridges.h"
#include "src/knownbridges/KnownBridgesUpdater.h"
#include "src/persistence/Persistence.h"
#include "test_support/EventRecorder.h"
#include "test_support/Gate.h"
#include "test_support/ThreadProbe.h"
#include "test_support/bridge/ConnectionEventRecorder.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/StateEventRecorder.h"
#include "test_support/queue/RecordingQueue.h"

namespace {

using namespace zubsdk;
using zub_test::TestBridgeConnection;

constexpr const char* BRIDGES_UPDATER_BRIDGE_ID = "02005EFFFE00C0DE";

// A bridge state that reports each configuration read (the updater's record
// step reads it) and can hold the first read once armed, so a test can keep
// an updater call running inside the record step.
class ObservedState : public BridgeState {
 public:
  std::unique_ptr<BridgeConfiguration> get_bridge_config() const override {
    reads.record(0);
    if (_armed.exchange(false)) {
      held.open();
      release.wait();
    }
    return BridgeState::get_bridge_config();
  }

  void arm() { _armed.store(true); }

  mutable zub_test::EventRecorder<int> reads;
  mutable zub_test::Gate held;  // opened once the armed read waits
  zub_test::Gate release;       // lets the armed read go on

 private:
  mutable std::atomic<bool> _armed{false};
};

// Counts the calls that arrive once stop has returned.
class ObservedUpdater : public KnownBridgesUpdater {
 public:
  ObservedUpdater(IBridgeState* state, const std::atomic<bool>* stop_returned, std::atomic<int>* late_calls)
      : KnownBridgesUpdater(state), _stop_returned(stop_returned), _late_calls(late_calls) {}

  void on_connection_event(IBridgeConnection* connection, ConnectionEvent event) override {
    if (_stop_returned->load()) ++*_late_calls;
    KnownBridgesUpdater::on_connection_event(connection, event);
  }
  void on_bridge_state_updated(IBridge* bridge, BridgeStateUpdatedEvent event) override {
    if (_stop_returned->load()) ++*_late_calls;
    KnownBridgesUpdater::on_bridge_state_updated(bridge, event);
  }

 private:
  const std::atomic<bool>* _stop_returned;
  std::atomic<int>* _late_calls;
};

// Gives state the configuration a bridge reports (id null: none).
void configure(BridgeState& state, const char* id) {
  const clip::String unique_id(id);
  const clip::String name("Hall");
  const clip::String ip("192.0.2.44");
  const BridgeNetworkConfiguration network(nullptr, nullptr, nullptr, &ip, nullptr, nullptr);
  std::lock_guard<std::recursive_mutex> lock(state.get_model_mutex());
  BridgeConfiguration* configuration = state.get_bridge_config_internal();
  configuration->DeviceConfiguration::set_unique_id(id != nullptr ? &unique_id : nullptr);
  configuration->set_name(&name);
  configuration->set_network_configuration(&network);
}

// Whether the bridge was recorded since the last look; clears the list.
bool take_record() {
  const zubsdk_lib::Vector<KnownBridge> all = KnownBridges::get_all();
  KnownBridges::store(zubsdk_lib::Vector<KnownBridge>());
  return !all.empty();
}

class KnownBridgesUpdaterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(0, Persistence::set_storage_location(":memory:", "device")); }

  void SetUp() override {
    configure(state, BRIDGES_UPDATER_BRIDGE_ID);
    KnownBridges::store(zubsdk_lib::Vector<KnownBridge>());
  }

  std::unique_ptr<TestBridgeConnection> local = make_local();
  std::unique_ptr<TestBridgeConnection> remote = make_remote();
  ObservedState state;

 private:
  static std::unique_ptr<TestBridgeConnection> make_local() {
    const LocalBridgeConnectionOptions options("127.0.0.1", "app", "device");
    return std::make_unique<TestBridgeConnection>(&options);
  }
  static std::unique_ptr<TestBridgeConnection> make_remote() {
    const RemoteBridgeConnectionOptions options("", "guid", "app://callback", "app-id", "app", "device-id",
                                                "device", "client", "secret");
    return std::make_unique<TestBridgeConnection>(&options);
  }
};

TEST_F(KnownBridgesUpdaterTest, RecordsOnceForEachPairingOfConnectedAndFullConfiguration) {
  enum Step { LOCAL_CONNECTED, REMOTE_CONNECTED, LOCAL_OTHER, FULL_CONFIG, OTHER_STATE_EVENT, STOP };
  struct Case {
    const char* label;
    std::vector<std::pair<Step, bool>> steps;  // each step and whether it records
  };
  const Case cases[] = {
      {"connected, then full configuration", {{LOCAL_CONNECTED, false}, {FULL_CONFIG, true}, {FULL_CONFIG, false}}},
      {"full configuration, then connected", {{FULL_CONFIG, false}, {LOCAL_CONNECTED, true}, {LOCAL_CONNECTED, false}}},
      {"remote connection counts too", {{REMOTE_CONNECTED, false}, {FULL_CONFIG, true}}},
      {"other events record nothing",
       {{LOCAL_OTHER, false}, {OTHER_STATE_EVENT, false}, {FULL_CONFIG, false}, {LOCAL_OTHER, false}}},
      {"local and remote both connected: the next two full configurations",
       {{LOCAL_CONNECTED, false},
        {REMOTE_CONNECTED, false},
        {FULL_CONFIG, true},
        {FULL_CONFIG, true},
        {FULL_CONFIG, false}}},
      {"a second connected report before the configuration counts once",
       {{LOCAL_CONNECTED, false}, {LOCAL_CONNECTED, false}, {FULL_CONFIG, true}, {FULL_CONFIG, false}}},
      {"nothing after stop", {{LOCAL_CONNECTED, false}, {STOP, false}, {FULL_CONFIG, false}, {LOCAL_CONNECTED, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    KnownBridgesUpdater updater(&state);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      switch (c.steps[i].first) {
        case LOCAL_CONNECTED: updater.on_connection_event(local.get(), CONNECTION_EVENT_CONNECTED); break;
        case REMOTE_CONNECTED: updater.on_connection_event(remote.get(), CONNECTION_EVENT_CONNECTED); break;
        case LOCAL_OTHER:
          for (ConnectionEvent event : {CONNECTION_EVENT_AUTHENTICATED, CONNECTION_EVENT_CONNECTION_RESTORED,
                                        CONNECTION_EVENT_CONNECTION_LOST, CONNECTION_EVENT_DISCONNECTED}) {
            updater.on_connection_event(local.get(), event);
          }
          break;
        case FULL_CONFIG: updater.on_bridge_state_updated(nullptr, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG); break;
        case OTHER_STATE_EVENT:
          for (BridgeStateUpdatedEvent event : {BRIDGE_STATE_UPDATED_EVENT_INITIALIZED,
                                                BRIDGE_STATE_UPDATED_EVENT_BRIDGE_CONFIG,
                                                BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS}) {
            updater.on_bridge_state_updated(nullptr, event);
          }
          break;
        case STOP: updater.stop(); break;
      }
      EXPECT_EQ(c.steps[i].second, take_record());
    }
    updater.stop();
  }
}

TEST_F(KnownBridgesUpdaterTest, RecordsTheConfigurationsIdAddressAndName) {
  KnownBridgesUpdater updater(&state);
  updater.on_connection_event(local.get(), CONNECTION_EVENT_CONNECTED);
  updater.on_bridge_state_updated(nullptr, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG);
  const zubsdk_lib::Vector<KnownBridge> all = KnownBridges::get_all();
  ASSERT_EQ(1u, all.size());
  EXPECT_STREQ(BRIDGES_UPDATER_BRIDGE_ID, all[0].get_unique_id());
  EXPECT_STREQ("192.0.2.44", all[0].get_ip_address());
  EXPECT_STREQ("Hall", all[0].get_name());
  updater.stop();
}

TEST_F(KnownBridgesUpdaterTest, AConfigurationWithoutUniqueIdUsesUpThePendingReports) {
  configure(state, nullptr);
  KnownBridgesUpdater updater(&state);
  updater.on_connection_event(local.get(), CONNECTION_EVENT_CONNECTED);
  updater.on_bridge_state_updated(nullptr, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG);
  EXPECT_FALSE(take_record());

  // Both reports were consumed: a configuration with an id alone is not enough.
  configure(state, BRIDGES_UPDATER_BRIDGE_ID);
  updater.on_bridge_state_updated(nullptr, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG);
  EXPECT_FALSE(take_record());
  updater.on_connection_event(local.get(), CONNECTION_EVENT_CONNECTED);
  EXPECT_TRUE(take_record());
  updater.stop();
}

TEST_F(KnownBridgesUpdaterTest, EventsArriveFromTheConnectionAndTheStateUntilStopped) {
  KnownBridgesUpdater updater(&state);
  updater.add_connection(local.get());
  // Registered after the updater: the state delivers each event to the
  // updater before this recorder sees it.
  zub_test::StateEventRecorder seen;
  state.add_updated_callback(&seen);
  zub_test::ConnectionEventRecorder connection_seen;
  local->add_bridge_connection_listener(&connection_seen);

  state.send_update_events({BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG});
  ASSERT_TRUE(seen.deliveries.wait_for_count(2));  // FULL_CONFIG, INITIALIZED
  EXPECT_EQ(0u, state.reads.count());

  local->send_connection_event(CONNECTION_EVENT_CONNECTED);
  ASSERT_TRUE(state.reads.wait_for_count(1));
  // stop waits for the record step under way.
  updater.stop();
  EXPECT_TRUE(take_record());

  state.send_update_events({BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG});
  local->send_connection_event(CONNECTION_EVENT_CONNECTED);
  ASSERT_TRUE(seen.deliveries.wait_for_count(3));
  ASSERT_TRUE(connection_seen.wait_for_count(2));
  EXPECT_EQ(1u, state.reads.count());
  EXPECT_FALSE(take_record());

  state.remove_updated_callback(&seen);
  local->remove_bridge_connection_listener(&connection_seen);
}

TEST_F(KnownBridgesUpdaterTest, StopWaitsForAHeldCallAndNoCallFollowsIt) {
  std::atomic<bool> stop_returned{false};
  std::atomic<int> late_calls{0};
  auto updater = std::make_unique<ObservedUpdater>(&state, &stop_returned, &late_calls);
  updater->add_connection(local.get());
  zub_test::StateEventRecorder seen;
  zub_test::Gate last_seen;
  seen.set_hook([&](BridgeStateUpdatedEvent event) {
    if (event == BRIDGE_STATE_UPDATED_EVENT_SCHEDULES_AND_TIMERS) last_seen.open();
  });
  state.add_updated_callback(&seen);

  state.send_update_events({BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG});
  ASSERT_TRUE(seen.deliveries.wait_for_count(2));
  // The record step of this call is held inside the configuration read, with
  // the updater's mutex taken.
  state.arm();
  local->send_connection_event(CONNECTION_EVENT_CONNECTED);
  ASSERT_TRUE(state.held.wait());

  // Bridge-state events keep coming, before, during and after stop.
  std::atomic<bool> pumping{true};
  zub_test::Gate pumped_once;
  std::thread pump([&] {
    for (int round = 0; round < 400 && pumping.load(); ++round) {
      state.send_update_events({BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG});
      pumped_once.open();
    }
  });
  ASSERT_TRUE(pumped_once.wait());

  zub_test::Gate stopped;
  std::atomic<pid_t> stopper_id{0};
  std::thread stopper([&] {
    stopper_id.store(zub_test::current_thread_id());
    updater->stop();
    stop_returned.store(true);
    stopped.open();
  });
  // stop needs the mutex the held call keeps: it blocks there (its first
  // wait), and has not returned when the call goes on.
  ASSERT_TRUE(zub_test::wait_until([&] { return stopper_id.load() != 0; }));
  ASSERT_TRUE(zub_test::wait_until_blocked_in_futex(stopper_id.load()));
  EXPECT_FALSE(stop_returned.load());
  state.release.open();
  ASSERT_TRUE(stopped.wait());
  stopper.join();
  const std::size_t reads_at_stop = state.reads.count();
  updater.reset();

  local->send_connection_event(CONNECTION_EVENT_CONNECTED);
  pumping.store(false);
  pump.join();
  // A last event after everything the pump sent: once the recorder has it,
  // every earlier delivery is over.
  state.send_update_events({BRIDGE_STATE_UPDATED_EVENT_SCHEDULES_AND_TIMERS});
  ASSERT_TRUE(last_seen.wait());

  EXPECT_EQ(0, late_calls.load());
  EXPECT_EQ(reads_at_stop, state.reads.count());
  // The held call recorded the bridge once.
  EXPECT_EQ(1u, KnownBridges::get_all().size());
  state.remove_updated_callback(&seen);
}

TEST_F(KnownBridgesUpdaterTest, ABridgeRecordsItselfThroughTheConnectionsItHolds) {
  // An earlier first date, so that keeping it shows whatever the clock does.
  zubsdk_lib::Vector<KnownBridge> earlier;
  earlier.push_back(KnownBridge(BRIDGES_UPDATER_BRIDGE_ID, "192.0.2.1", "Old name", zubsdk_lib::Date(uint64_t{1000}),
                                zubsdk_lib::Date(uint64_t{2000})));
  KnownBridges::store(earlier);

  auto bridge = std::make_unique<Bridge>(BRIDGES_UPDATER_BRIDGE_ID, std::make_unique<zub_test::RecordingQueue>());
  auto* bridge_state = static_cast<BridgeState*>(bridge->get_state());
  configure(*bridge_state, BRIDGES_UPDATER_BRIDGE_ID);
  zub_test::StateEventRecorder seen;
  bridge_state->add_updated_callback(&seen);
  zub_test::ConnectionEventRecorder connection_seen;
  local->script_wait_for_state(RETURN_CODE_SUCCESS);
  ASSERT_EQ(RETURN_CODE_SUCCESS, local->set_bridge(bridge.get()));
  TestBridgeConnection* const held = local.release();  // the bridge's now
  held->add_bridge_connection_listener(&connection_seen);

  held->send_connection_event(CONNECTION_EVENT_CONNECTED);
  bridge_state->send_update_events({BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG});
  // Both listeners come after the bridge's updater: once they have their
  // event, the updater's call has started, and destroying the bridge waits
  // for it.
  ASSERT_TRUE(connection_seen.wait_for_count(1));
  ASSERT_TRUE(seen.deliveries.wait_for_count(1));
  bridge_state->remove_updated_callback(&seen);
  held->remove_bridge_connection_listener(&connection_seen);
  bridge.reset();

  const zubsdk_lib::Vector<KnownBridge> all = KnownBridges::get_all();
  ASSERT_EQ(1u, all.size());
  EXPECT_STREQ(BRIDGES_UPDATER_BRIDGE_ID, all[0].get_unique_id());
  EXPECT_STREQ("192.0.2.44", all[0].get_ip_address());
  EXPECT_STREQ("Hall", all[0].get_name());
  EXPECT_EQ(1000, all[0].get_first_connected().get_time_ms());
  EXPECT_GT(all[0].get_last_connected().get_time_ms(), 2000);
}

}  // namespace
