// A soak of the whole SDK against the simulator on loopback: rounds of
// create, connect, poll every 250 ms, two application threads changing
// lights (the second also acting on a group and recalling a scene), then an
// orderly disconnect, the bridge destroyed with changes still in flight, or
// its connection removed first; some rounds with the simulator slow or busy
// (901), some with its listener dropped and back while the changes go out.
// Runs ZUB_SOAK_SECONDS (default 60) so the thread checker sees many
// interleavings. Asserts: each round ends within its bound, no change is
// answered twice, every change of an orderly round is answered, no answer
// arrives after the bridge's destructor returned, a dropped listener is seen
// lost and then restored (or the connection ends), and once a bridge is gone
// the HTTP transport holds no transfer of it open.
//
// Searches run beside a working bridge too (UPnP and the IP scan, with a
// short window and probe deadline): each stopped at a random moment, ended
// from inside its own callback by destroying it, or left to finish, while
// the bridge polls and takes changes. The discovery guard keeps every
// search on loopback. Asserts: every search is answered exactly once, the
// bridge answers every change once and carries some of them out, and no
// thread a search started is left once the searches and then the bridge are
// gone.
#include <gtest/gtest.h>

#include <sys/types.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "src/domain/object/IBridgeResponseCallback.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Scene.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "simulator/core/ServingThread.h"
#include "support/network/http/HttpRequest.h"
#include "support/network/http/curl/CurlHttpClient.h"
#include "support/network/http/curl/DeliveryPool.h"
#include "test_support/Gate.h"
#include "test_support/EventRecorder.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/ThreadProbe.h"
#include "test_support/WaitUntil.h"
#include "test_support/Watchdog.h"
#include "test_support/discovery/DiscoveryCallbackRecorder.h"
#include "test_support/discovery/DiscoveryTestGuard.h"
#include "test_support/e2e/ConnectedBridge.h"

namespace zub_test {
namespace {

// No search of this executable leaves loopback.
static const auto* const SOAK_DISCOVERY_GUARD = DiscoveryTestGuard::install();

constexpr int CHANGES_PER_THREAD = 20;
constexpr const char* SCENE = "sim0000000scene1";  // the small model's, in group 1

// Counts the answers of one change and tells the round's recorder. Lives
// to the end of the test: a late answer must find it.
class CountingAnswer : public zubsdk::IBridgeResponseCallback {
 public:
  explicit CountingAnswer(EventRecorder<int>* answered) : _answered(answered) {}
  void operator()(zubsdk::IBridge*, zubsdk::ReturnCode, zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse>,
                  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error>) override {
    if (bridge_gone.load()) late.fetch_add(1);
    answers.fetch_add(1);
    _answered->record(1);
  }
  std::atomic<int> answers{0};
  std::atomic<int> late{0};
  std::atomic<bool> bridge_gone{false};

 private:
  EventRecorder<int>* _answered;
};

std::chrono::seconds soak_length() {
  const char* value = std::getenv("ZUB_SOAK_SECONDS");
  const int seconds = value != nullptr ? std::atoi(value) : 0;
  return std::chrono::seconds(seconds > 0 ? seconds : 60);
}

class SoakTest : public ConnectedBridge {
 public:
  // Every transfer a bridge started has been given back to the transport
  // once the bridge is gone (the process-wide transport: the curl client,
  // unless something installed another).
  void expect_no_transfer_open() {
    const auto* transport = dynamic_cast<const zubsdk_lib::CurlHttpClient*>(zubsdk_lib::get_http_client());
    ASSERT_NE(nullptr, transport) << "the process-wide transport is not the curl client";
    EXPECT_TRUE(transport->wait_until_no_transfer_open(WAIT))
        << transport->get_open_transfer_count() << " transfers still open after the bridge was destroyed";
  }
  // True once the events heard from position after on hold a connection
  // loss followed by its restoration or the end of the connection.
  bool heard_lost_then_back(size_t after) const {
    return until(listener, [&] {
      const auto all = events();
      const auto lost = std::find(all.begin() + static_cast<std::ptrdiff_t>(std::min(after, all.size())), all.end(),
                                  zubsdk::CONNECTION_EVENT_CONNECTION_LOST);
      if (lost == all.end()) return false;
      return std::find_if(lost + 1, all.end(), [](zubsdk::ConnectionEvent event) {
               return event == zubsdk::CONNECTION_EVENT_CONNECTION_RESTORED ||
                      event == zubsdk::CONNECTION_EVENT_DISCONNECTED;
             }) != all.end();
    });
  }
};

// How long a dropped listener stays away: longer than a heartbeat interval,
// so at least one poll finds it gone.
constexpr std::chrono::milliseconds DROPPED_FOR{400};

TEST_F(SoakTest, RoundsOfConnectPollChangeAndTeardown) {
  const auto end = std::chrono::steady_clock::now() + soak_length();
  int round = 0;
  std::vector<std::unique_ptr<EventRecorder<int>>> recorders;   // to the end of the test
  std::vector<std::unique_ptr<CountingAnswer>> all_answers;      // to the end of the test
  while (std::chrono::steady_clock::now() < end) {
    // Every wait in a round is bounded; one that hangs fails here.
    Watchdog round_watchdog("soak round " + std::to_string(round), std::chrono::seconds(180));
    const bool orderly = round % 2 == 0;
    // Over twelve rounds a drop meets each of the ways a round ends.
    const bool dropped = round % 3 == 2;
    simulator.set_delay(round % 3 == 1 ? std::chrono::milliseconds(20) : std::chrono::milliseconds(0));
    SCOPED_TRACE("round " + std::to_string(round));
    connect();
    if (HasFatalFailure()) return;
    // An orderly round, so the changes use the faults up before the next
    // connect; not with a drop, whose refused changes would leave them over.
    if (round % 4 == 2 && !dropped) simulator.inject_fault(zubsim::Fault::QUEUE_FULL, 2);
    ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, connection->get_heartbeat_manager()->start_heartbeat(
                                               zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 250));

    recorders.push_back(std::make_unique<EventRecorder<int>>());
    std::vector<CountingAnswer*> answers;
    for (int i = 0; i < 2 * CHANGES_PER_THREAD; ++i) {
      all_answers.push_back(std::make_unique<CountingAnswer>(recorders.back().get()));
      answers.push_back(all_answers.back().get());
    }
    const zubsdk::clip::String group_id("1");
    const zubsdk::clip::String scene_id(SCENE);
    const std::unique_ptr<zubsdk::IBridgeResource> group_resource =
        bridge->get_state()->get_resource(zubsdk::DOMAIN_TYPE_GROUP, &group_id);
    const std::unique_ptr<zubsdk::IBridgeResource> scene_resource =
        bridge->get_state()->get_resource(zubsdk::DOMAIN_TYPE_SCENE, &scene_id);
    const auto* group = dynamic_cast<const zubsdk::Group*>(group_resource.get());
    const auto* scene = dynamic_cast<const zubsdk::Scene*>(scene_resource.get());
    ASSERT_NE(nullptr, group);
    ASSERT_NE(nullptr, scene);
    const auto change = [&](int thread) {
      for (int i = 0; i < CHANGES_PER_THREAD; ++i) {
        zubsdk::IBridgeResponseCallback* answer = answers[static_cast<size_t>(thread * CHANGES_PER_THREAD + i)];
        if (thread == 1 && i % 5 == 0) {
          zubsdk::LightState action;
          const zubsdk::clip::Integer bri(1 + i * 11 % 250);
          action.set_brightness(&bri);
          group->apply(&action, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, answer);
          continue;
        }
        if (thread == 1 && i % 5 == 1) {
          scene->recall(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, answer);
          continue;
        }
        const std::string id = std::to_string(1 + (thread * CHANGES_PER_THREAD + i) % 3);
        const auto light = this->light(id.c_str());
        if (light == nullptr) continue;
        zubsdk::LightState wish;
        const zubsdk::clip::Integer bri(1 + (i * 7 + thread) % 250);
        wish.set_brightness(&bri);
        light->update_state(&wish, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, answer, false);
      }
    };
    const size_t events_before = events().size();
    // The listener goes away as the changes start and comes back a little
    // later: open connections break, new ones are refused meanwhile.
    if (dropped) simulator.restart_listening(DROPPED_FOR);
    std::thread first(change, 0);
    std::thread second(change, 1);
    first.join();
    second.join();

    if (orderly) {
      // Every change is answered (success, cancel or error) before the end.
      ASSERT_TRUE(recorders.back()->wait_for_count(answers.size(), WAIT)) << "round " << round;
      if (dropped) {
        EXPECT_TRUE(heard_lost_then_back(events_before)) << "round " << round;
      }
      disconnect_and_release_bridge();
    } else if (round % 4 == 3) {
      // The connection goes first, with changes still in flight; the bridge after.
      zubsdk::IBridgeConnection* removed = connection;
      EXPECT_TRUE(bridge->remove_bridge_connection(&removed)) << "round " << round;
      EXPECT_EQ(nullptr, removed);
      connection = nullptr;
      bridge.reset();
    } else {
      bridge.reset();  // changes still in flight
    }
    for (CountingAnswer* answer : answers) answer->bridge_gone.store(true);
    expect_no_transfer_open();
    // The next round connects to a listening simulator.
    ASSERT_TRUE(simulator.wait_until_restarted(WAIT)) << "round " << round;
    simulator.set_delay(std::chrono::milliseconds(0));
    ++round;
  }
  EXPECT_GT(round, 0);
  // The group road was taken: actions on group 1, recalls through group 0.
  const std::string groups = std::string("/api/") + USER + "/groups/";
  EXPECT_FALSE(requests("PUT", groups + "1/action").empty());
  EXPECT_FALSE(requests("PUT", groups + "0/action").empty());
  for (const auto& answer : all_answers) {
    EXPECT_LE(answer->answers.load(), 1) << "a change answered twice";
    EXPECT_EQ(0, answer->late.load()) << "a change answered after its bridge was gone";
  }
}

// An application may let its bridge go from inside an answer of that bridge:
// the destructor runs on the thread that delivers the answer, and must neither
// wait for itself nor leave the other changes answered after it returned.
// The answer waits until the test has queued every change: until then the
// test thread still reads the bridge it would destroy.
class DestroyingAnswer : public zubsdk::IBridgeResponseCallback {
 public:
  explicit DestroyingAnswer(std::unique_ptr<zubsdk::Bridge>* bridge) : _bridge(bridge) {}
  void operator()(zubsdk::IBridge*, zubsdk::ReturnCode, zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse>,
                  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error>) override {
    if (!all_queued.wait(std::chrono::seconds(60))) return;  // the test fails at its own wait
    _bridge->reset();
    destroyed.record(1);
  }
  Gate all_queued;
  EventRecorder<int> destroyed;

 private:
  std::unique_ptr<zubsdk::Bridge>* _bridge;
};

TEST_F(SoakTest, ABridgeDestroyedFromInsideItsOwnAnswerGoesQuietly) {
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    connect();
    if (HasFatalFailure()) return;
    EventRecorder<int> others;
    std::vector<std::unique_ptr<CountingAnswer>> later;
    DestroyingAnswer destroyer(&bridge);
    zubsdk::LightState wish;
    const zubsdk::clip::Integer bri(10 + round);
    wish.set_brightness(&bri);
    light("1")->update_state(&wish, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &destroyer, false);
    for (const char* id : {"2", "3"}) {
      later.push_back(std::make_unique<CountingAnswer>(&others));
      light(id)->update_state(&wish, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, later.back().get(), false);
    }
    destroyer.all_queued.open();
    ASSERT_TRUE(destroyer.destroyed.wait_for_count(1, WAIT)) << "the destructor returned inside the answer";
    expect_no_transfer_open();
    for (const auto& answer : later) answer->bridge_gone.store(true);
    for (const auto& answer : later) {
      EXPECT_LE(answer->answers.load(), 1);
      EXPECT_EQ(0, answer->late.load()) << "answered after the bridge was gone";
    }
    ASSERT_EQ(nullptr, bridge);
  }
}

// The threads alive now that were not in before, but for the simulator's
// handler threads: its pool grows with the load and keeps what it grew, and
// no search reaches it.
std::vector<pid_t> soak_threads_started_since(const std::map<pid_t, std::string>& before) {
  std::vector<pid_t> started;
  for (const auto& [id, name] : process_threads()) {
    if (before.count(id) == 0 && name != zubsim::ServingThread::THREAD_NAME) started.push_back(id);
  }
  return started;
}

TEST_F(SoakTest, SearchesStoppedOrDestroyedAtRandomMomentsWhileABridgeKeepsWorking) {
  connect();
  if (HasFatalFailure()) return;
  ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, connection->get_heartbeat_manager()->start_heartbeat(
                                             zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, 250));
  // The bridge's own threads are all there once it has answered a change.
  {
    ResponseRecorder first;
    zubsdk::LightState wish;
    const zubsdk::clip::Integer bri(5);
    wish.set_brightness(&bri);
    light("1")->update_state(&wish, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &first, false);
    ASSERT_TRUE(first.wait_for_count(1, WAIT));
  }
  const std::map<pid_t, std::string> threads_before = process_threads();
  const auto* transport = dynamic_cast<const zubsdk_lib::CurlHttpClient*>(zubsdk_lib::get_http_client());
  ASSERT_NE(nullptr, transport) << "the process-wide transport is not the curl client";
  const zubsdk_lib::DeliveryPool& delivery = transport->get_delivery_pool();
  const size_t delivery_threads_before = delivery.get_thread_count();
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  zubsdk::BridgeDiscoveryTuning::set(&zubsdk::BridgeDiscoveryKnobs::ipscan_probe_timeout,
                                     std::chrono::milliseconds(100));

  constexpr int SEARCH_ROUNDS = 12;
  for (int round = 0; round < SEARCH_ROUNDS; ++round) {
    SCOPED_TRACE("search round " + std::to_string(round));
    Watchdog round_watchdog("search round " + std::to_string(round), std::chrono::seconds(120));
    enum class Ending { STOPPED, DESTROYED_IN_CALLBACK, FINISHED };
    const Ending ending = static_cast<Ending>(round % 3);
    zubsdk::BridgeDiscoveryTuning::set(
        &zubsdk::BridgeDiscoveryKnobs::upnp_window,
        std::chrono::milliseconds(std::uniform_int_distribution<uint32_t>(50, 400)(random)));
    auto discovery = std::make_unique<zubsdk::BridgeDiscovery>();
    DiscoveryCallbackRecorder recorder(discovery.get());
    if (ending == Ending::DESTROYED_IN_CALLBACK) {
      // The hook runs before the call is recorded, so the test touches the
      // discovery again only after the destructor returned.
      recorder.set_hook([&discovery, &recorder] {
        recorder.set_discovery(nullptr);
        discovery.reset();
      });
    }
    discovery->search(zubsdk::BRIDGE_DISCOVERY_OPTION_UPNP | zubsdk::BRIDGE_DISCOVERY_OPTION_IPSCAN, &recorder);

    // The bridge keeps working meanwhile: changes from two threads, the
    // first stopping the search after a random one of its changes.
    const int stop_after = std::uniform_int_distribution<int>(0, CHANGES_PER_THREAD - 1)(random);
    ResponseRecorder answers;
    const auto change = [&](int thread) {
      for (int i = 0; i < CHANGES_PER_THREAD; ++i) {
        const std::string id = std::to_string(1 + (thread + i) % 3);
        const auto light = this->light(id.c_str());
        zubsdk::LightState wish;
        const zubsdk::clip::Integer bri(1 + (i * 7 + thread + round) % 250);
        wish.set_brightness(&bri);
        if (light != nullptr) light->update_state(&wish, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &answers, false);
        if (thread == 0 && i == stop_after && ending == Ending::STOPPED) discovery->stop();
      }
    };
    std::thread first(change, 0);
    std::thread second(change, 1);
    first.join();
    second.join();

    ASSERT_TRUE(recorder.wait_for_calls(1, WAIT)) << "the search was never answered";
    ASSERT_TRUE(answers.wait_for_count(2 * CHANGES_PER_THREAD, WAIT)) << "the bridge stopped answering changes";
    // Quick changes of one light cancel the earlier ones; some go through.
    const auto answered = answers.events();
    EXPECT_EQ(static_cast<size_t>(2 * CHANGES_PER_THREAD), answered.size()) << "a change answered twice";
    EXPECT_TRUE(std::any_of(answered.begin(), answered.end(), [](const auto& answer) {
      return answer.value.code == zubsdk::RETURN_CODE_SUCCESS;
    })) << "no change went through while the search ran";
    discovery.reset();
    const std::vector<DiscoveryCall> calls = recorder.calls();
    ASSERT_EQ(1u, calls.size()) << "a search is answered exactly once";
    if (ending == Ending::STOPPED) {
      EXPECT_TRUE(calls[0].code == zubsdk::RETURN_CODE_STOPPED || calls[0].code == zubsdk::RETURN_CODE_SUCCESS);
    } else {
      EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, calls[0].code);
    }
    // Nothing listens on loopback port 80 and the SSDP target is closed.
    EXPECT_TRUE(calls[0].results.empty()) << ::testing::PrintToString(calls[0].results);
  }
  DiscoveryTestGuard::reset_tuning();
  // The bridge's own pools may have grown while the searches ran (under load
  // a listener call outlasts the dispatcher's wait, which then adds a worker)
  // and keep their idle threads as long as they exist: the bridge goes
  // first, and its threads with it.
  disconnect_and_release_bridge();
  // No search holds a transfer or sits in a completion: the transport's
  // delivery threads are all idle.
  expect_no_transfer_open();
  // Every search thread and every thread a search started has ended. Of the
  // threads started since the baseline only the transport's delivery threads
  // may be left: the process-wide pool keeps idle ones for the next
  // completions, and probe and bridge answers coming together under load
  // grow it. Its count is read on both sides of the listing, so a delivery
  // thread starting or ending meanwhile is not taken for another.
  std::vector<pid_t> left;
  size_t delivery_grown = 0;
  EXPECT_TRUE(wait_until(
      [&] {
        const size_t delivery_threads = delivery.get_thread_count();
        left = soak_threads_started_since(threads_before);
        if (delivery.get_thread_count() != delivery_threads) return false;
        delivery_grown = delivery_threads - std::min(delivery_threads, delivery_threads_before);
        return left.size() <= delivery_grown;
      },
      WAIT))
      << left.size() << " threads started during the searches are left (" << ::testing::PrintToString(left)
      << "), of which the transport's delivery pool accounts for " << delivery_grown;
}

}  // namespace
}  // namespace zub_test
