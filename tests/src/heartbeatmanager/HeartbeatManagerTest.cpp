// The heartbeat manager against a paired connection and the fake bridge on
// loopback, timings shrunk (tick and floor 50 ms). Counts are asserted in
// time windows, never at exact instants.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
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
  explicit HeartbeatManagerTest(const ConnectionTimings& timings = PairedLoopbackConnection::shrunk_timings(),
                                int transfer_timeout_s = 2)
      : paired(timings, transfer_timeout_s) {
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

// With an interval of an hour, a poll that comes at all came at once, not
// after one interval: no clock reading needed.
TEST_F(HeartbeatManagerTest, AStartPollsAtOnce) {
  Watchdog watchdog("start");
  zub_test::StateEventRecorder events;
  paired.state()->add_updated_callback(&events);
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 3600 * 1000));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights", milliseconds(60000)));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/groups", milliseconds(60000)));
  ASSERT_TRUE(events.deliveries.wait_for_count(1, milliseconds(60000)));
  EXPECT_EQ(1u, lights_in_model());
  EXPECT_EQ(RETURN_CODE_SUCCESS, manager->stop_all_heartbeats());
  EXPECT_EQ(1u, paired.count("GET", "/lights"));  // the hour has not passed
  paired.state()->remove_updated_callback(&events);
}

// Polls recur, never faster than the interval: a recurring poll is due one
// interval after the tick that ran the last one, so k intervals after the
// second poll at the earliest, however late the machine runs the polls. The
// first poll is left out (it opens the connection, so its own delay is the
// largest), and the bound is half of k intervals: a poll's delay would have
// to exceed that before a sound manager fails here, while polling at every
// tick (50 ms) stays below a third of it.
TEST_F(HeartbeatManagerTest, PollsRecurAtTheInterval) {
  Watchdog watchdog("interval");
  constexpr int K = 6;
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 300));
  ASSERT_TRUE(paired.wait_for(K + 2, "GET", "/lights", milliseconds(60000)));
  const auto times = times_of("/lights");
  EXPECT_GE(times[K + 1] - times[1], milliseconds(K * 300 / 2));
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
  constexpr int K = 6;
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 10));
  ASSERT_TRUE(paired.wait_for(K + 2, "GET", "/lights", milliseconds(60000)));
  const auto times = times_of("/lights");
  // Below the floor the polls would come every tick (10 ms): K ticks are a
  // seventh of the bound, which is half of K floors (see
  // PollsRecurAtTheInterval).
  EXPECT_GE(times[K + 1] - times[1], milliseconds(K * 150 / 2));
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

// Cache types and heartbeat types outside their tables, and intervals that
// are negative numbers read as unsigned, are refused before anything is
// scheduled: each would otherwise have polled (an unknown type reads the
// full configuration, NONE names the recovery heartbeat, which reads
// "/config" and holds every other poll back). A valid one-shot afterwards
// runs alone: a refused call that had scheduled a poll would have been due
// first, so its request would be in the log by the time this one's is.
TEST_F(HeartbeatManagerTest, ValuesOutsideTheTablesAreRefusedAndPollNothing) {
  Watchdog watchdog("refusals");
  const unsigned int minus_five = static_cast<unsigned int>(-5);
  struct Case {
    const char* name;
    std::function<ReturnCode()> call;
  };
  const std::vector<Case> cases = {
      {"start NONE", [&] { return manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_NONE, 0); }},
      {"start COUNT", [&] { return manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_COUNT, 1000); }},
      {"start 99, -5 ms", [&] { return manager->start_heartbeat(static_cast<BridgeStateCacheType>(99), minus_five); }},
      {"start -7", [&] { return manager->start_heartbeat(static_cast<BridgeStateCacheType>(-7), 1000); }},
      {"start lights, -5 ms", [&] { return manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, minus_five); }},
      {"start lights, 2^31 ms",
       [&] { return manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 2147483648u); }},
      {"start heartbeat type 10",
       [&] { return manager->start_heartbeat(static_cast<HeartbeatType>(10), 1000, false); }},
      {"start recurring offset",
       [&] { return manager->start_heartbeat(HEARTBEAT_TYPE_RECURRING_OFFSET, 1000, true); }},
      {"start heartbeat type -1", [&] { return manager->start_heartbeat(static_cast<HeartbeatType>(-1), 1000, true); }},
      {"one-shot NONE", [&] { return manager->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_NONE); }},
      {"one-shot 42", [&] { return manager->perform_one_heartbeat(static_cast<BridgeStateCacheType>(42)); }},
      {"stop NONE", [&] { return manager->stop_heartbeat(BRIDGE_STATE_CACHE_TYPE_NONE); }},
  };
  for (const Case& c : cases) {
    zub_test::LogCapture capture;
    EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, c.call()) << c.name;
    EXPECT_EQ(1u, capture.count_containing("HeartbeatManager: ")) << c.name;
  }
  // The longest interval kept is 2^31 - 1 ms; the largest type is kept too.
  EXPECT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 2147483647u));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/groups"));
  EXPECT_EQ(RETURN_CODE_SUCCESS, manager->stop_all_heartbeats());
  for (const auto& request : paired.fake.get_requests()) {
    EXPECT_TRUE(request.path == PairedLoopbackConnection::user_path("/lights") ||
                request.path == PairedLoopbackConnection::user_path("/groups"))
        << request.method << " " << request.path;
  }
  EXPECT_EQ(1u, paired.count("GET", "/lights"));
}

// Internal and external holders of one type: an external start while the
// state machine holds it keeps the internal interval (the external one is an
// hour, so every poll that comes is the internal one's); a one-sided stop
// answers -106 and the type stays scheduled for the other side; once both
// stopped the type is gone.
TEST_F(HeartbeatManagerTest, InternalAndExternalHoldersOfOneType) {
  Watchdog watchdog("holders");
  const HeartbeatType lights = HEARTBEAT_TYPE_CUSTOM_LIGHTS_AND_GROUPS;
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(lights, 100, true));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights"));
  {
    zub_test::LogCapture capture;
    ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 3600 * 1000));
    EXPECT_EQ(1u, capture.count_containing("HeartbeatManager: schedule_heartbeat: not rescheduled"));
  }
  // Still the internal 100 ms: polls keep coming, where the external hour
  // would allow none.
  const std::size_t before = paired.count("GET", "/lights");
  EXPECT_TRUE(paired.wait_for(before + 4, "GET", "/lights", milliseconds(60000)));

  {
    zub_test::LogCapture capture;
    EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, manager->stop_heartbeat(lights, true));
    EXPECT_EQ(1u, capture.count_containing("heartbeat could not be completely stopped"));
  }
  // Now the external hour: no more than the poll under way comes.
  const std::size_t after_internal_stop = paired.count("GET", "/lights");
  EXPECT_FALSE(paired.wait_for(after_internal_stop + 2, "GET", "/lights", milliseconds(700)));

  {
    zub_test::LogCapture capture;
    EXPECT_EQ(RETURN_CODE_SUCCESS, manager->stop_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS));
    EXPECT_EQ(1u, capture.count_containing("HeartbeatManager: stop_heartbeat: remove task for type"));
  }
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

// A one-shot right after a poll still polls: with an interval of an hour,
// the second poll can only be the one-shot's.
TEST_F(HeartbeatManagerTest, AOneShotRightAfterAPollPolls) {
  Watchdog watchdog("one-shot");
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 3600 * 1000));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights", milliseconds(60000)));
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS));
  ASSERT_TRUE(paired.wait_for(2, "GET", "/lights", milliseconds(60000)));
  EXPECT_EQ(RETURN_CODE_SUCCESS, manager->stop_all_heartbeats());
  EXPECT_EQ(2u, paired.count("GET", "/lights"));
}

// The recurring poll that falls due before its interval has passed since a
// one-shot does not poll, and is moved to one interval after it. Interval
// 4 s, one-shot at least 2.5 s after the first poll: unaligned, the third
// poll would come about 1.5 s after the one-shot's; aligned, at least 4 s
// after the one-shot's tick. The bound of 2.8 s leaves the one-shot's own
// delay 1.2 s.
TEST_F(HeartbeatManagerTest, AOneShotRealignsTheRecurringPoll) {
  Watchdog watchdog("realign");
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 4000));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights", milliseconds(60000)));
  EXPECT_FALSE(polls_within(1, "/lights", milliseconds(2500)));
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS));
  ASSERT_TRUE(paired.wait_for(3, "GET", "/lights", milliseconds(60000)));
  const auto times = times_of("/lights");
  EXPECT_GE(times[2] - times[1], milliseconds(2800));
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

// Lifetime: a poll held in the fake bridge, whose transfer would end only
// after ten minutes and which the bridge lets go only at the end; the
// connection drops the manager and the last holder destroys it. Both end
// within the answer-wait limit (500 ms), not when the bridge or the transfer
// lets go: a call that waited for either would not return before the
// watchdog fails the test.
class HeartbeatLifetimeTest : public HeartbeatManagerTest {
 protected:
  static ConnectionTimings short_wait() {
    ConnectionTimings timings = PairedLoopbackConnection::shrunk_timings();
    timings.answer_wait_limit = milliseconds(500);
    return timings;
  }
  HeartbeatLifetimeTest() : HeartbeatManagerTest(short_wait(), 600) {}
};

TEST_F(HeartbeatLifetimeTest, DisconnectAndDestroyWhileAPollIsHeld) {
  paired.fake.hold();
  ASSERT_EQ(RETURN_CODE_SUCCESS, manager->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 100));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights"));
  std::shared_ptr<IHeartbeatManager> holder = paired.connection->get_heartbeat_manager_internal();
  manager.reset();
  {
    Watchdog watchdog("detach with a poll held", std::chrono::seconds(60));
    paired.connection->set_heartbeat_manager(nullptr);  // what disconnecting does
  }
  // A holder's later calls reach no connection and schedule nothing.
  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, holder->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 100));
  EXPECT_EQ(RETURN_CODE_SUCCESS, holder->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG));
  {
    Watchdog watchdog("destroy of a detached manager", std::chrono::seconds(60));
    holder.reset();
  }
  paired.fake.release();
}

// The manager the application got from the connection outlives a disconnect
// on another thread, which drops the connection's own: the application's
// calls then answer without effect. Written as an application writes it
// (auto): a borrowed pointer would reach a freed manager here.
TEST_F(HeartbeatManagerTest, TheApplicationsManagerOutlivesADisconnectOnAnotherThread) {
  manager.reset();  // the connection holds the only other share
  IBridgeConnection& connection = *paired.connection;
  auto held = connection.get_heartbeat_manager();
  ASSERT_NE(nullptr, held);
  std::thread disconnecting([&] { paired.connection->set_heartbeat_manager(nullptr); });  // what DISCONNECTING does
  disconnecting.join();
  EXPECT_EQ(nullptr, connection.get_heartbeat_manager());
  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, held->start_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 100));
  EXPECT_EQ(RETURN_CODE_SUCCESS, held->stop_all_heartbeats());
  EXPECT_EQ(0u, paired.count("GET", "/lights"));
}

TEST_F(HeartbeatLifetimeTest, DestroyWhileAPollIsHeld) {
  paired.fake.hold();
  auto own = std::make_shared<HeartbeatManager>(paired.connection.get(), nullptr);
  ASSERT_EQ(RETURN_CODE_SUCCESS, own->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights"));
  {
    Watchdog watchdog("destroy with a poll held", std::chrono::seconds(60));
    own.reset();
  }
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
    // A dropped manager polls no more once it is detached, so the poll
    // counted here is the new manager's: the users reach every manager.
    const std::size_t polls_before = paired.count("GET", "/lights");
    paired.make_manager();
    const bool polled = paired.wait_for(polls_before + 1, "GET", "/lights", milliseconds(60000));
    EXPECT_TRUE(polled) << "round " << round;
    paired.connection->set_heartbeat_manager(nullptr);
    if (!polled) break;
  }
  done.store(true);
  for (auto& user : users) user.join();
  // Every manager is dropped, some still held by the users' last calls:
  // none of them sends anything any more.
  const std::size_t requests = paired.fake.get_requests().size();
  EXPECT_FALSE(paired.fake.wait_for_requests(requests + 1, milliseconds(500)));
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
