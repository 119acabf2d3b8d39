// The heartbeat manager against a paired connection and the fake bridge on
// loopback, timings shrunk (tick and floor 50 ms). Counts are asserted in
// time windows, never at exact instants.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/types/DomainType.h"
#include "test_support/Gate.h"
#include "test_support/LogCapture.h"
#include "test_support/Watchdog.h"
#include "test_support/bridge/ConnectionEventRecorder.h"
#include "test_support/connection/PairedLoopbackConnection.h"
#include "test_support/domain/StateEventRecorder.h"

namespace {

using namespace zubsdk;
using std::chrono::milliseconds;
using zub_test::PairedLoopbackConnection;
using zub_test::Watchdog;

const char* const ONE_LIGHT =
    R"({"1":{"state":{"on":true,"bri":100,"alert":"none","reachable":true},"type":"Dimmable light",)"
    R"("name":"Desk","modelid":"ZL001","manufacturername":"Example","uniqueid":"02:00:00:00:00:00:00:01-0b",)"
    R"("swversion":"1.0"}})";

class HeartbeatManagerTest : public ::testing::Test {
 protected:
  explicit HeartbeatManagerTest(const ConnectionTimings& timings = PairedLoopbackConnection::shrunk_timings())
      : paired(timings) {
    paired.fake.set_canned_answer("GET", "/lights", ONE_LIGHT);
    paired.fake.set_canned_answer("GET", "/groups", "{}");
  }

  // Arrival times of the GETs of path.
  std::vector<std::chrono::steady_clock::time_point> times_of(const std::string& path) const {
    std::vector<std::chrono::steady_clock::time_point> times;
    for (const auto& request : paired.fake.get_requests()) {
      if (request.method == "GET" && request.path == PairedLoopbackConnection::user_path(path)) {
        times.push_back(request.time);
      }
    }
    return times;
  }
  std::size_t lights_in_model() const { return paired.state()->get_devices(DOMAIN_TYPE_LIGHT).size(); }
  // Whether a poll of path comes within window (n polls seen so far).
  bool polls_within(std::size_t n, const std::string& path, milliseconds window) const {
    return paired.wait_for(n + 1, "GET", path, window);
  }

  PairedLoopbackConnection paired;
  std::shared_ptr<HeartbeatManager> manager = paired.make_manager();
};

TEST_F(HeartbeatManagerTest, AStartPollsAtOnceThenEveryInterval) {
  Watchdog watchdog("start");
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 300));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights"));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/groups"));
  EXPECT_LT(times_of("/lights")[0] - started, milliseconds(300));  // at once, not after one interval
  ASSERT_TRUE(paired.wait_for(4, "GET", "/lights"));
  const auto times = times_of("/lights");
  // Three intervals, less a tick of slack each.
  EXPECT_GE(times[3] - times[0], milliseconds(3 * 300 - 3 * 50));
  EXPECT_LT(times[3] - times[0], milliseconds(3 * 300 + 2000));
  EXPECT_EQ(1u, lights_in_model());
}

class HeartbeatFloorTest : public HeartbeatManagerTest {
 protected:
  static ConnectionTimings fine_tick() {
    ConnectionTimings timings = PairedLoopbackConnection::shrunk_timings();
    timings.heartbeat_tick = milliseconds(10);
    timings.heartbeat_floor = milliseconds(150);
    return timings;
  }
  HeartbeatFloorTest() : HeartbeatManagerTest(fine_tick()) {}
};

TEST_F(HeartbeatFloorTest, AnIntervalBelowTheFloorRunsAtTheFloor) {
  Watchdog watchdog("floor");
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 10));
  ASSERT_TRUE(paired.wait_for(4, "GET", "/lights"));
  const auto times = times_of("/lights");
  // Below the floor the polls would come every tick (10 ms); answer times
  // jitter, so allow some slack.
  EXPECT_GE(times[3] - times[0], milliseconds(3 * 150 - 100));
}

TEST_F(HeartbeatManagerTest, AStartOnAnUnauthenticatedConnectionSchedulesNothing) {
  Watchdog watchdog("unauthenticated");
  paired.connection->script_flags(true, false);
  zub_test::LogCapture capture;
  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 100));
  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED,
            manager->start_heartbeat(HEARTBEAT_TYPE_CUSTOM_FULL_CONFIG, 100, true));  // internal too
  EXPECT_EQ(2u, capture.count_containing("HeartbeatManager: Cannot start heartbeat on a not authenticated connection."));
  EXPECT_FALSE(paired.fake.wait_for_requests(1, milliseconds(400)));
  // The recovery heartbeat is the one that runs while not authenticated.
  EXPECT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(HEARTBEAT_TYPE_CONNECTION_RECOVERY, 100, true));
  EXPECT_TRUE(paired.wait_for(1, "GET", "/config"));
}

// Internal and external holders of one type: an external start while the
// state machine holds it keeps the internal interval; a one-sided stop
// answers -106 and polling goes on at the other side's interval; once both
// stopped the type is gone.
TEST_F(HeartbeatManagerTest, InternalAndExternalHoldersOfOneType) {
  Watchdog watchdog("holders");
  const HeartbeatType lights = HEARTBEAT_TYPE_CUSTOM_LIGHTS_AND_GROUPS;
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(lights, 100, true));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights"));
  {
    zub_test::LogCapture capture;
    ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 1000));
    EXPECT_EQ(1u, capture.count_containing("HeartbeatManager: schedule_heartbeat: not rescheduled"));
  }
  // Still the internal 100 ms: several polls within one external interval.
  const std::size_t before = paired.count("GET", "/lights");
  EXPECT_TRUE(paired.wait_for(before + 4, "GET", "/lights", milliseconds(950)));

  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, manager->stop_heartbeat(lights, true));
  // Now the external 1000 ms: at most one poll in the next 700 ms, but
  // polling goes on.
  const std::size_t after_internal_stop = paired.count("GET", "/lights");
  EXPECT_FALSE(paired.wait_for(after_internal_stop + 2, "GET", "/lights", milliseconds(700)));
  EXPECT_TRUE(paired.wait_for(after_internal_stop + 1, "GET", "/lights", milliseconds(3000)));

  EXPECT_EQ(RETURN_CODE_SUCCESS, manager->stop_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS));
  const std::size_t stopped = paired.count("GET", "/lights");
  EXPECT_FALSE(paired.wait_for(stopped + 1, "GET", "/lights", milliseconds(1300)));
  EXPECT_EQ(RETURN_CODE_SUCCESS, manager->stop_heartbeat(lights, true));  // nothing left to stop
}

TEST_F(HeartbeatManagerTest, RecoverySkipsOtherTypesAndDropsItsOwnResults) {
  Watchdog watchdog("recovery");
  const std::unique_ptr<BridgeConfiguration> config_before = paired.state()->get_bridge_config();
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(HEARTBEAT_TYPE_CONNECTION_RECOVERY, 100, true));
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 100));
  ASSERT_TRUE(paired.wait_for(4, "GET", "/config"));
  EXPECT_EQ(0u, paired.count("GET", "/lights"));
  const std::unique_ptr<BridgeConfiguration> config_during = paired.state()->get_bridge_config();
  ASSERT_NE(nullptr, config_during);
  const auto name_of = [](const BridgeConfiguration* config) {
    return config != nullptr && config->get_name() != nullptr ? config->get_name()->get() : std::string("(none)");
  };
  EXPECT_EQ(name_of(config_before.get()), name_of(config_during.get()));  // "Test bridge" never arrived

  EXPECT_EQ(RETURN_CODE_SUCCESS, manager->stop_heartbeat(HEARTBEAT_TYPE_CONNECTION_RECOVERY, true));
  EXPECT_TRUE(paired.wait_for(1, "GET", "/lights"));
}

TEST_F(HeartbeatManagerTest, StopAllClearsTheRecoveryFlag) {
  Watchdog watchdog("stop all");
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(HEARTBEAT_TYPE_CONNECTION_RECOVERY, 100, true));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/config"));
  EXPECT_EQ(RETURN_CODE_SUCCESS, manager->stop_all_heartbeats());
  EXPECT_EQ(RETURN_CODE_SUCCESS, manager->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS));
  EXPECT_TRUE(paired.wait_for(1, "GET", "/lights"));
}

// A one-shot right after a poll still polls; the recurring poll that falls
// due before its interval has passed since that one-shot does not, and is
// moved to one interval after it.
TEST_F(HeartbeatManagerTest, AOneShotPollsAndRealignsTheRecurringPoll) {
  Watchdog watchdog("one-shot");
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 1000));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights"));
  EXPECT_FALSE(polls_within(1, "/lights", milliseconds(400)));
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS));
  ASSERT_TRUE(paired.wait_for(2, "GET", "/lights", milliseconds(900)));  // well before the interval
  ASSERT_TRUE(paired.wait_for(3, "GET", "/lights", milliseconds(5000)));
  const auto times = times_of("/lights");
  // Unaligned, the third poll would come one interval after the first,
  // about 600 ms after the one-shot.
  EXPECT_GE(times[2] - times[1], milliseconds(1000 - 100));
}

TEST_F(HeartbeatManagerTest, ACorruptAnswerDisconnects) {
  Watchdog watchdog("corrupt");
  zub_test::ConnectionEventRecorder recorder;
  paired.connection->set_bridge_connection_callback(&recorder);
  paired.fake.force_answer("GET", PairedLoopbackConnection::user_path("/scenes"), 200, "this is not JSON",
                           zub_test::FakeBridge::ALWAYS, "text/plain");
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_SCENES));
  ASSERT_TRUE(recorder.wait_for_count(1));
  const auto notice = recorder.events()[0].value;
  EXPECT_TRUE(notice.is_error);
  EXPECT_EQ(std::vector<std::string>{"Bridge response corrupt, SDK cannot parse."}, notice.errors);
  EXPECT_EQ(1, paired.connection->disconnect_calls.load());
  manager->stop_all_heartbeats();
  paired.connection->set_bridge_connection_callback(nullptr);
}

TEST_F(HeartbeatManagerTest, WithUpdatesSwitchedOffTheModelStaysUnchanged) {
  Watchdog watchdog("no update");
  zub_test::StateEventRecorder events;
  paired.state()->add_updated_callback(&events);
  manager->set_should_update_bridge_state(false);
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/groups"));
  manager->stop_all_heartbeats();  // waits for the poll under way
  EXPECT_EQ(0u, lights_in_model());

  manager->set_should_update_bridge_state(true);
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS));
  ASSERT_TRUE(events.deliveries.wait_for_count(1));
  EXPECT_EQ(1u, lights_in_model());
  paired.state()->remove_updated_callback(&events);
}

// Lifetime: a poll held in the fake bridge; the connection drops the manager
// and the last holder destroys it. Both end within the answer-wait limit
// (plus the transfer's own time-out), not when the bridge lets go.
class HeartbeatLifetimeTest : public HeartbeatManagerTest {
 protected:
  static ConnectionTimings short_wait() {
    ConnectionTimings timings = PairedLoopbackConnection::shrunk_timings();
    timings.answer_wait_limit = milliseconds(500);
    return timings;
  }
  HeartbeatLifetimeTest() : HeartbeatManagerTest(short_wait()) {}
};

TEST_F(HeartbeatLifetimeTest, DisconnectAndDestroyWhileAPollIsHeld) {
  Watchdog watchdog("held poll");
  paired.fake.hold();
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 100));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights"));
  std::shared_ptr<IHeartbeatManager> holder = paired.connection->get_heartbeat_manager_internal();
  manager.reset();

  const auto before_detach = std::chrono::steady_clock::now();
  paired.connection->set_heartbeat_manager(nullptr);  // what disconnecting does
  EXPECT_LT(std::chrono::steady_clock::now() - before_detach, milliseconds(5000));
  // A holder's later calls reach no connection and schedule nothing.
  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, holder->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 100));
  EXPECT_EQ(RETURN_CODE_SUCCESS, holder->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG));
  const auto before_destroy = std::chrono::steady_clock::now();
  holder.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before_destroy, milliseconds(1000));
  paired.fake.release();
}

TEST_F(HeartbeatLifetimeTest, DestroyWhileAPollIsHeld) {
  Watchdog watchdog("destroy held");
  paired.fake.hold();
  auto own = std::make_shared<HeartbeatManager>(paired.connection.get(), nullptr);
  ASSERT_EQ(RETURN_CODE_SUCCESS, own->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights"));
  const auto before = std::chrono::steady_clock::now();
  own.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, milliseconds(5000));
  paired.fake.release();
}

// Starts, stops and one-shots from several threads while the connection
// drops and replaces its manager: no race, no hang, no use of a dropped one.
TEST_F(HeartbeatManagerTest, StressDuringDisconnects) {
  Watchdog watchdog("stress");
  manager.reset();
  std::atomic<bool> done{false};
  std::vector<std::thread> users;
  for (int t = 0; t < 3; ++t) {
    users.emplace_back([&, t] {
      for (int i = 0; !done.load(); ++i) {
        std::shared_ptr<IHeartbeatManager> held = paired.connection->get_heartbeat_manager_internal();
        if (held == nullptr) continue;
        const auto cache = static_cast<BridgeStateCacheType>(2 + (i + t) % 3);
        switch (i % 4) {
          case 0: held->start_heartbeat(cache, 50); break;
          case 1: held->perform_one_heartbeat(cache); break;
          case 2: held->stop_heartbeat(cache); break;
          default: held->start_heartbeat(HEARTBEAT_TYPE_CUSTOM_LIGHTS_AND_GROUPS, 50, true); break;
        }
      }
    });
  }
  paired.fake.set_canned_answer("GET", "/scenes", "{}");
  paired.fake.set_canned_answer("GET", "/sensors", "{}");
  for (int round = 0; round < 20; ++round) {
    paired.make_manager();
    paired.wait_for(static_cast<std::size_t>(round + 1), "GET", "/lights", milliseconds(2000));
    paired.connection->set_heartbeat_manager(nullptr);
  }
  done.store(true);
  for (auto& user : users) user.join();
}

TEST_F(HeartbeatManagerTest, LogLinesHoldNoUserName) {
  Watchdog watchdog("log");
  zub_test::LogCapture capture;
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 100));
  ASSERT_TRUE(paired.wait_for(2, "GET", "/lights"));
  manager->stop_all_heartbeats();
  EXPECT_LT(0u, capture.count_containing("HeartbeatManager: perform_heartbeat: execute heartbeat"));
  EXPECT_LT(0u, capture.count_containing(", inverval: "));
  EXPECT_EQ(0u, capture.count_containing(PairedLoopbackConnection::USER));
}

// A refresh of the model while every heartbeat stops. The stop holds the
// manager's operation lock and waits for the poll in progress; that poll
// takes the model lock to store its lights; the refresh asks the manager for
// a heartbeat. The refresh must not hold the model lock while it waits for
// the operation lock, or the three wait for each other for ever.
TEST_F(HeartbeatManagerTest, ARefreshWhileAllHeartbeatsStopEnds) {
  Watchdog watchdog("refresh while all heartbeats stop", std::chrono::seconds(60));
  paired.bridge.set_bridge_connection(BRIDGE_CONNECTION_TYPE_LOCAL, paired.connection.get());
  paired.fake.hold();
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 1000));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights"));  // the poll now waits for its answer

  // Where the other threads are, seen through the calls they make.
  std::atomic<std::thread::id> stopper{};
  std::atomic<std::thread::id> refresher{};
  zub_test::Gate stopping;    // the stopper holds the operation lock
  zub_test::Gate refreshing;  // the refresher is about to ask for a heartbeat
  paired.connection->set_call_observer([&](const char* operation) {
    const std::thread::id self = std::this_thread::get_id();
    if (self == stopper.load() && std::string(operation) == "get_connection_options") stopping.open();
    if (self == refresher.load() && std::string(operation) == "get_heartbeat_manager") refreshing.open();
  });

  std::promise<ReturnCode> stopped;
  std::promise<ReturnCode> refreshed;
  std::future<ReturnCode> stop_result = stopped.get_future();
  std::future<ReturnCode> refresh_result = refreshed.get_future();
  std::thread stop_thread([&] {
    stopper.store(std::this_thread::get_id());
    stopped.set_value(manager->stop_all_heartbeats());
  });
  ASSERT_TRUE(stopping.wait());
  std::thread refresh_thread([&] {
    refresher.store(std::this_thread::get_id());
    refreshed.set_value(paired.state()->refresh(BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_CONNECTION_TYPE_LOCAL));
  });
  ASSERT_TRUE(refreshing.wait());
  paired.fake.release();  // the poll goes on to store its lights

  const bool both_ended = stop_result.wait_for(std::chrono::seconds(20)) == std::future_status::ready &&
                          refresh_result.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  if (!both_ended) {
    // They wait for each other; the watchdog ends the run.
    stop_thread.detach();
    refresh_thread.detach();
    FAIL() << "refresh and stop_all_heartbeats deadlocked";
  }
  stop_thread.join();
  refresh_thread.join();
  paired.connection->set_call_observer(nullptr);
  EXPECT_EQ(RETURN_CODE_SUCCESS, stop_result.get());
  EXPECT_EQ(RETURN_CODE_SUCCESS, refresh_result.get());
  // The refresh asked for one full poll, which runs after the stop.
  EXPECT_TRUE(paired.wait_for(1, "GET", ""));
}

}  // namespace
