// Real queue items racing the queue's own ends, under TSan: a deletion whose
// retry is pending, a queue stopped and destroyed from a callback while
// items are pending, executing and waiting to report, and the removal of an
// executor's items followed by the destruction of its connection. Whatever
// wins, every item reports exactly once and the model changes only with a
// deletion's successful report.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/queue/IQueue.h"
#include "test_support/EventRecorder.h"
#include "test_support/ManualClock.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/http/TestHttpClient.h"
#include "test_support/queue/ClipRequestItem.h"

namespace {

using namespace zubsdk;
using zub_test::ClipRequestItem;
using zub_test::ManualClock;
using zub_test::RecordingBridge;
using zub_test::TestBridgeConnection;
using zub_test::TestHttpAnswer;
using zub_test::TestHttpClient;

constexpr std::chrono::seconds ITEM_STRESS_WAIT{60};
const std::string BASE = "http://127.0.0.1/api/nouser";
const std::string QUEUE_FULL = R"([{"error":{"type":901,"address":"/lights/1","description":"queue full"}}])";

std::string success_for(const std::string& path) { return R"([{"success":{")" + path + R"(/on":true}}])"; }

// Counts the reports of one item; a report may run a hook first.
class CountingCallback : public IBridgeResponseCallback {
 public:
  void operator()(IBridge*, ReturnCode code, zubsdk_lib::UniqueVectorPtr<const ClipResponse>,
                  zubsdk_lib::UniqueVectorPtr<const Error>) override {
    if (hook) {
      hook(code);
    }
    codes.record(code);
  }
  std::function<void(ReturnCode)> hook;
  zub_test::EventRecorder<ReturnCode> codes;
};

class QueueItemStressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client.reset();
    local->go_to_state(IBridgeConnection::AUTHENTICATED);
    remote.go_to_state(IBridgeConnection::AUTHENTICATED);
    bridge.set_bridge_connection(BRIDGE_CONNECTION_TYPE_LOCAL, local.get());
    bridge.set_bridge_connection(BRIDGE_CONNECTION_TYPE_REMOTE, &remote);
  }

  // Each callback's count; a failure names the item.
  static void expect_one_report_each(const std::vector<std::unique_ptr<CountingCallback>>& callbacks) {
    for (std::size_t i = 0; i < callbacks.size(); ++i) {
      EXPECT_EQ(1u, callbacks[i]->codes.count()) << "item " << i;
    }
  }

  TestHttpClient& client = TestHttpClient::install();
  LocalBridgeConnectionOptions options{"127.0.0.1", "app", "device"};
  std::unique_ptr<TestBridgeConnection> local = std::make_unique<TestBridgeConnection>(&options);
  TestBridgeConnection remote{&options};
  RecordingBridge bridge;  // goes first: its queue stops before the connections go
};

// A deletion answered "queue full" waits 200 ms for its retry; the light
// stays in the model meanwhile. Then the retry's send races the item's
// removal: a success removes the light with its report, a cancellation
// leaves it.
TEST_F(QueueItemStressTest, DeleteWithARetryPendingChangesTheModelOnlyWithItsReport) {
  const std::string url = BASE + "/lights/1";
  std::unique_ptr<LightPoint> light = zub_test::ModelSamples::light_point(1);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    const auto clock = ManualClock::make();
    bridge.use_model(QUEUE_TYPE_SMART, clock);
    BridgeState& state = *bridge.get_model_state();
    state.update(light.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
    const auto light_in_model = [&] { return state.get_domain_object(light->get_type(), light->get_identifier()) != nullptr; };
    ASSERT_TRUE(light_in_model());
    client.reset();
    client.queue_answers(url, {TestHttpAnswer::ok(200, QUEUE_FULL)});
    client.set_answer(url, TestHttpAnswer::ok(200, R"([{"success":"/lights/1 deleted"}])"));

    CountingCallback callback;
    std::atomic<int> in_model_at_report{-1};
    callback.hook = [&](ReturnCode) { in_model_at_report = light_in_model() ? 1 : 0; };
    auto item = zub_test::make_light_delete_request("1", *light, &callback, BRIDGE_CONNECTION_TYPE_LOCAL);
    ASSERT_EQ(RETURN_CODE_SUCCESS, bridge.get_queue()->add(item));
    ASSERT_TRUE(clock->wait_for_waiters(1, ITEM_STRESS_WAIT));  // the retry waits for its time
    EXPECT_EQ(1u, client.count_requests(url));
    EXPECT_TRUE(light_in_model());
    EXPECT_EQ(0u, callback.codes.count());

    std::thread advance([&] { clock->advance(std::chrono::milliseconds(200)); });
    bridge.get_queue()->remove(item);
    advance.join();
    ASSERT_TRUE(callback.codes.wait_for_count(1, ITEM_STRESS_WAIT));
    bridge.destroy_model_queue();
    ASSERT_EQ(1u, callback.codes.count());
    const ReturnCode code = callback.codes.events()[0].value;
    if (code == RETURN_CODE_SUCCESS) {
      EXPECT_EQ(0, in_model_at_report.load());
      EXPECT_FALSE(light_in_model());
    } else {
      EXPECT_EQ(RETURN_CODE_CANCELED, code);
      EXPECT_EQ(1, in_model_at_report.load());
      EXPECT_TRUE(light_in_model());
    }
  }
}

// The first item's success stops and destroys the queue from its callback
// while LOCAL runs one item (its answer held) with two pending behind it and
// REMOTE runs two (answers held). The stop cancels them all; their reports
// run on the callback thread before the destruction ends.
TEST_F(QueueItemStressTest, StopAndDestroyInsideACallbackWithRealItemsInFlight) {
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    bridge.use_model(QUEUE_TYPE_SMART);
    client.reset();
    client.set_default_answer(TestHttpAnswer::ok(200, "[]").hold());
    std::vector<std::unique_ptr<CountingCallback>> callbacks;
    std::vector<std::shared_ptr<ClipRequestItem>> items;
    const auto add = [&](const std::string& light, BridgeConnectionType type) {
      callbacks.push_back(std::make_unique<CountingCallback>());
      items.push_back(zub_test::make_light_state_request(light, callbacks.back().get(), type));
      ASSERT_EQ(RETURN_CODE_SUCCESS, bridge.get_queue()->add(items.back()));
    };
    add("2", BRIDGE_CONNECTION_TYPE_LOCAL);
    ASSERT_TRUE(client.wait_for_held(1, ITEM_STRESS_WAIT));
    add("3", BRIDGE_CONNECTION_TYPE_LOCAL);
    add("4", BRIDGE_CONNECTION_TYPE_LOCAL);
    add("5", BRIDGE_CONNECTION_TYPE_REMOTE);
    add("6", BRIDGE_CONNECTION_TYPE_REMOTE);
    ASSERT_TRUE(client.wait_for_held(3, ITEM_STRESS_WAIT));

    zub_test::EventRecorder<std::size_t> destroyed;
    callbacks.push_back(std::make_unique<CountingCallback>());
    CountingCallback& first = *callbacks.back();
    first.hook = [&](ReturnCode) {
      bridge.destroy_model_queue();
      std::size_t reported = 0;
      for (const auto& callback : callbacks) {
        reported += callback->codes.count();
      }
      destroyed.record(reported);
    };
    client.set_answer(BASE + "/lights/1/state", TestHttpAnswer::ok(200, success_for("/lights/1/state")));
    items.push_back(zub_test::make_light_state_request("1", &first, BRIDGE_CONNECTION_TYPE_REMOTE));
    ASSERT_EQ(RETURN_CODE_SUCCESS, bridge.get_queue()->add(items.back()));
    ASSERT_TRUE(destroyed.wait_for_count(1, ITEM_STRESS_WAIT));
    ASSERT_TRUE(first.codes.wait_for_count(1, ITEM_STRESS_WAIT));  // recorded once the hook returned
    // The five others reported (CANCELED) before the destruction returned.
    EXPECT_EQ(5u, destroyed.events()[0].value);
    EXPECT_EQ(nullptr, bridge.get_queue());
    expect_one_report_each(callbacks);
    for (std::size_t i = 0; i + 1 < callbacks.size(); ++i) {
      EXPECT_EQ(RETURN_CODE_CANCELED, callbacks[i]->codes.events()[0].value) << "item " << i;
    }
    EXPECT_EQ(RETURN_CODE_SUCCESS, first.codes.events()[0].value);
    // Items 3 and 4 never left the pending list.
    EXPECT_EQ(0, items[1]->get_request_count());
    EXPECT_EQ(0, items[2]->get_request_count());
    EXPECT_EQ(0u, client.get_open_transfers());
  }
}

// The bridge gives up its LOCAL connection: it takes the connection out,
// removes the LOCAL items (waiting for the running one) and destroys the
// connection at once, while other threads keep adding items for LOCAL and
// for LOCAL_REMOTE. Nothing may use the destroyed connection; every item
// reports once.
TEST_F(QueueItemStressTest, RemoveQueueItemsThenDestroyTheConnection) {
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    if (local == nullptr) {
      local = std::make_unique<TestBridgeConnection>(&options);
      local->go_to_state(IBridgeConnection::AUTHENTICATED);
      bridge.set_bridge_connection(BRIDGE_CONNECTION_TYPE_LOCAL, local.get());
    }
    bridge.use_model(QUEUE_TYPE_SMART);
    IQueue& queue = *bridge.get_queue();
    client.reset();
    client.set_default_answer(TestHttpAnswer::ok(200, "[]").hold());

    constexpr int ADDERS = 2;
    constexpr int PER_ADDER = 30;
    std::vector<std::unique_ptr<CountingCallback>> callbacks(ADDERS * PER_ADDER);
    for (auto& callback : callbacks) {
      callback = std::make_unique<CountingCallback>();
    }
    // The first LOCAL item runs (held) before the removal starts.
    auto running = zub_test::make_light_state_request("1", callbacks[0].get());
    ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(running));
    ASSERT_TRUE(client.wait_for_held(1, ITEM_STRESS_WAIT));

    std::atomic<bool> go{false};
    std::vector<std::thread> adders;
    for (int a = 0; a < ADDERS; ++a) {
      adders.emplace_back([&, a] {
        while (!go.load()) {
          std::this_thread::yield();
        }
        for (int i = a == 0 ? 1 : 0; i < PER_ADDER; ++i) {
          const int index = a * PER_ADDER + i;
          const BridgeConnectionType type =
              i % 2 == 0 ? BRIDGE_CONNECTION_TYPE_LOCAL : BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE;
          queue.add(zub_test::make_light_state_request(std::to_string(index + 1), callbacks[index].get(), type));
          if (i % 5 == 0) {
            client.release_held();
          }
        }
      });
    }
    go = true;
    bridge.set_bridge_connection(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    queue.remove_queue_items(BRIDGE_CONNECTION_TYPE_LOCAL);
    EXPECT_EQ(EXECUTION_STATE_DONE, running->get_execution_state());  // it finished first
    local.reset();
    for (auto& adder : adders) {
      adder.join();
    }
    client.set_default_answer(TestHttpAnswer::ok(200, "[]"));
    client.release_held();
    bridge.destroy_model_queue();
    expect_one_report_each(callbacks);
  }
}

}  // namespace
