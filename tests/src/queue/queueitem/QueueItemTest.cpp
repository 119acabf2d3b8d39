// Execution of a queue item through a real queue and bridge connections
// whose HTTP transport is the scripted TestHttpClient: connection choice and
// fallback, retries after a full bridge queue, refused answers, and exactly
// one report per item.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/queue/IQueue.h"
#include "src/queue/queueitem/QueueItem.h"
#include "test_support/ManualClock.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/http/TestHttpClient.h"
#include "test_support/queue/ClipRequestItem.h"

namespace {

using namespace zubsdk;
using zub_test::ClipRequestItem;
using zub_test::ManualClock;
using zub_test::ResponseRecorder;
using zub_test::TestBridgeConnection;
using zub_test::TestHttpAnswer;
using zub_test::TestHttpClient;

constexpr std::chrono::seconds QUEUE_ITEM_WAIT{60};
const std::string URL = "http://127.0.0.1/api/nouser/lights/1";
const std::string STATE_URL = "http://127.0.0.1/api/nouser/lights/1/state";
constexpr std::chrono::milliseconds HOLD{200};
const std::string QUEUE_ITEM_QUEUE_FULL = R"([{"error":{"type":901,"address":"/lights/1","description":"queue full"}}])";
const std::string SUCCESS = R"([{"success":{"/lights/1/state/on":true}}])";

class QueueItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client.reset();
    local.go_to_state(IBridgeConnection::AUTHENTICATED);
    remote.go_to_state(IBridgeConnection::AUTHENTICATED);
    bridge.set_bridge_connection(BRIDGE_CONNECTION_TYPE_LOCAL, &local);
    bridge.set_bridge_connection(BRIDGE_CONNECTION_TYPE_REMOTE, &remote);
    renew_queue();
  }

  // A new model (state and smart queue) for the bridge, on clock.
  void renew_queue(std::shared_ptr<zubsdk_lib::Clock> clock = nullptr) {
    bridge.use_model(QUEUE_TYPE_SMART, std::move(clock));
  }
  IQueue& queue() { return *bridge.get_queue(); }

  std::shared_ptr<ClipRequestItem> add(BridgeConnectionType allowed,
                                       ZubParserType parser = ZUB_PARSER_TYPE_DEFAULT_RESPONSE) {
    auto item = zub_test::make_light_get_request("1", &responses, allowed, parser);
    EXPECT_EQ(RETURN_CODE_SUCCESS, queue().add(item));
    return item;
  }
  // The one report of the item; fails when there is none or a second comes.
  ReturnCode report() {
    EXPECT_TRUE(responses.wait_for_count(1, QUEUE_ITEM_WAIT));
    queue().stop();  // every report queued has run when stop returns
    EXPECT_EQ(1u, responses.count());
    const auto events = responses.events();
    return events.empty() ? RETURN_CODE_NOT_EXECUTED : events[0].value.code;
  }

  TestHttpClient& client = TestHttpClient::install();
  LocalBridgeConnectionOptions options{"127.0.0.1", "app", "device"};
  TestBridgeConnection local{&options};
  TestBridgeConnection remote{&options};
  ResponseRecorder responses;
  // Goes first: its queue stops before the connections go.
  zub_test::RecordingBridge bridge;
};

TEST_F(QueueItemTest, LocalOnlyWithoutConnectionSendsNothing) {
  local.go_to_state(IBridgeConnection::DISCONNECTED);
  add(BRIDGE_CONNECTION_TYPE_LOCAL);
  EXPECT_EQ(RETURN_CODE_NO_CONNECTION_AVAILABLE, report());
  EXPECT_EQ(0u, client.get_requests().size());
}

TEST_F(QueueItemTest, LocalRemoteFallsBackOnce) {
  local.go_to_state(IBridgeConnection::DISCONNECTED);
  client.set_default_answer(TestHttpAnswer::ok(200, SUCCESS));
  auto item = add(BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE);
  EXPECT_EQ(RETURN_CODE_SUCCESS, report());
  EXPECT_EQ(1u, client.get_requests().size());
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, item->get_connection_type());
}

TEST_F(QueueItemTest, QueueFullThenSuccessReportsOnce) {
  client.queue_answers(URL, {TestHttpAnswer::ok(200, QUEUE_ITEM_QUEUE_FULL), TestHttpAnswer::ok(200, SUCCESS)});
  add(BRIDGE_CONNECTION_TYPE_LOCAL);
  EXPECT_EQ(RETURN_CODE_SUCCESS, report());
  EXPECT_EQ(2u, client.count_requests(URL));
}

TEST_F(QueueItemTest, ElevenQueueFullAnswersEndTheItem) {
  client.set_default_answer(TestHttpAnswer::ok(200, QUEUE_ITEM_QUEUE_FULL));
  add(BRIDGE_CONNECTION_TYPE_REMOTE);
  EXPECT_EQ(RETURN_CODE_BRIDGE_QUEUE_FULL, report());
  EXPECT_EQ(11u, client.count_requests(URL));
}

// REMOTE ignores the rate limits, but a retry after a full bridge queue
// still waits 200 ms on the queue's clock.
TEST_F(QueueItemTest, QueueFullOnRemoteRetriesTwoHundredMillisecondsLater) {
  const auto clock = ManualClock::make();
  renew_queue(clock);
  client.queue_answers(URL, {TestHttpAnswer::ok(200, QUEUE_ITEM_QUEUE_FULL)});
  client.set_answer(URL, TestHttpAnswer::ok(200, SUCCESS));
  add(BRIDGE_CONNECTION_TYPE_REMOTE);
  ASSERT_TRUE(clock->wait_for_waiters(1, QUEUE_ITEM_WAIT));
  EXPECT_EQ(1u, client.count_requests(URL));
  EXPECT_EQ(std::vector<ManualClock::SteadyTimePoint>{clock->steady_now() + HOLD}, clock->get_waiter_deadlines());
  EXPECT_EQ(0u, responses.count());
  clock->advance(HOLD);
  EXPECT_EQ(RETURN_CODE_SUCCESS, report());
  EXPECT_EQ(2u, client.count_requests(URL));
}

// On LOCAL each of the ten retries waits 200 ms; the eleventh full-queue
// answer ends the item with -501, and the limits then hold the next item
// that sends messages for 200 ms.
TEST_F(QueueItemTest, ElevenQueueFullAnswersOnLocalEndTheItemAndHoldTheNextMessages) {
  const auto clock = ManualClock::make();
  renew_queue(clock);
  client.set_answer(STATE_URL, TestHttpAnswer::ok(200, QUEUE_ITEM_QUEUE_FULL));
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue().add(zub_test::make_light_state_request("1", &responses)));
  for (std::size_t sent = 1; sent <= 10; ++sent) {
    SCOPED_TRACE(sent);
    // The request went, so the previous wait has ended: the one parked now
    // is this retry's.
    ASSERT_TRUE(client.wait_for_requests(sent, QUEUE_ITEM_WAIT));
    ASSERT_TRUE(clock->wait_for_waiters(1, QUEUE_ITEM_WAIT));
    EXPECT_EQ(std::vector<ManualClock::SteadyTimePoint>{clock->steady_now() + HOLD}, clock->get_waiter_deadlines());
    EXPECT_EQ(0u, responses.count());
    clock->advance(HOLD);
  }
  ASSERT_TRUE(responses.wait_for_count(1, QUEUE_ITEM_WAIT));
  EXPECT_EQ(RETURN_CODE_BRIDGE_QUEUE_FULL, responses.events()[0].value.code);
  EXPECT_EQ(11u, client.count_requests(STATE_URL));

  const std::string next_url = "http://127.0.0.1/api/nouser/lights/2/state";
  client.set_answer(next_url, TestHttpAnswer::ok(200, R"([{"success":{"/lights/2/state/on":true}}])"));
  ResponseRecorder next_responses;
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue().add(zub_test::make_light_state_request("2", &next_responses)));
  ASSERT_TRUE(clock->wait_for_waiters(1, QUEUE_ITEM_WAIT));
  EXPECT_EQ(std::vector<ManualClock::SteadyTimePoint>{clock->steady_now() + HOLD}, clock->get_waiter_deadlines());
  EXPECT_EQ(0u, client.count_requests(next_url));
  clock->advance(HOLD);
  ASSERT_TRUE(next_responses.wait_for_count(1, QUEUE_ITEM_WAIT));
  EXPECT_EQ(RETURN_CODE_SUCCESS, next_responses.events()[0].value.code);
  queue().stop();
  EXPECT_EQ(1u, responses.count());
}

TEST_F(QueueItemTest, AnswersTable) {
  struct Case {
    const char* name;
    ZubParserType parser;
    std::string body;
    ReturnCode expected;
  };
  const Case cases[] = {
      {"too long", ZUB_PARSER_TYPE_DEFAULT_RESPONSE, std::string(QueueItem::MAXIMUM_BODY_SIZE + 1, ' '),
       RETURN_CODE_RESPONSE_CORRUPT},
      {"not JSON", ZUB_PARSER_TYPE_DEFAULT_RESPONSE, "{\"a\":", RETURN_CODE_RESPONSE_CORRUPT},
      // A peer's answer nested 100,000 levels deep: refused, never recursed over.
      {"objects nested 100,000 deep", ZUB_PARSER_TYPE_DEFAULT_RESPONSE,
       [] {
         std::string text;
         for (int i = 0; i < 100000; ++i) text += "{\"a\":";
         return text + "1" + std::string(100000, '}');
       }(),
       RETURN_CODE_RESPONSE_CORRUPT},
      {"arrays nested 100,000 deep", ZUB_PARSER_TYPE_DEFAULT_RESPONSE,
       std::string(100000, '[') + std::string(100000, ']'), RETURN_CODE_RESPONSE_CORRUPT},
      {"no parser", ZUB_PARSER_TYPE_NONE, "not even JSON", RETURN_CODE_SUCCESS},
      {"clip error", ZUB_PARSER_TYPE_DEFAULT_RESPONSE,
       R"([{"error":{"type":7,"address":"/lights/1","description":"bad"}}])", RETURN_CODE_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.reset();
    client.set_default_answer(TestHttpAnswer::ok(200, c.body));
    ResponseRecorder recorder;
    auto item = zub_test::make_light_get_request("1", &recorder, BRIDGE_CONNECTION_TYPE_REMOTE, c.parser);
    ASSERT_EQ(RETURN_CODE_SUCCESS, queue().add(item));
    ASSERT_TRUE(recorder.wait_for_count(1, QUEUE_ITEM_WAIT));
    EXPECT_EQ(c.expected, recorder.events()[0].value.code);
    const QueueItemExecutionResult result = item->get_execution_result();
    if (c.parser == ZUB_PARSER_TYPE_NONE) {
      ASSERT_NE(nullptr, result.http_response);
      EXPECT_TRUE(result.objects.empty());
    }
    // A second execution of a finished item: -1 and no second report.
    EXPECT_EQ(RETURN_CODE_ERROR, item->execute().code);
    item->cancel();
    queue().stop();
    EXPECT_EQ(1u, recorder.count());
    renew_queue();
  }
}

// Cancellations racing the answer and the retry: whatever wins, each item
// reports exactly once.
TEST_F(QueueItemTest, CancelRacingAnswersAndRetriesReportsOnce) {
  struct Case {
    const char* name;
    std::string body;
  };
  const Case cases[] = {{"answer", SUCCESS}, {"retry", QUEUE_ITEM_QUEUE_FULL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int round = 0; round < 20; ++round) {
      client.reset();
      client.set_default_answer(TestHttpAnswer::ok(200, c.body).hold());
      ResponseRecorder recorder;
      auto item = zub_test::make_light_get_request("1", &recorder, BRIDGE_CONNECTION_TYPE_REMOTE);
      ASSERT_EQ(RETURN_CODE_SUCCESS, queue().add(item));
      ASSERT_TRUE(client.wait_for_held(1, QUEUE_ITEM_WAIT));
      std::thread answer([&] { client.release_held(); });
      queue().remove(item);
      answer.join();
      // A retry may be waiting: stop cancels it; the stop returns after
      // every report ran.
      client.set_default_answer(TestHttpAnswer::ok(200, c.body));
      client.release_held();
      queue().stop();
      EXPECT_EQ(1u, recorder.count());
      renew_queue();
    }
  }
}

}  // namespace
