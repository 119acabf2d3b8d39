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

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/queue/SmartQueue.h"
#include "src/queue/queueitem/QueueItem.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/http/TestHttpClient.h"

namespace {

using namespace zubsdk;
using zub_test::ResponseRecorder;
using zub_test::TestBridgeConnection;
using zub_test::TestHttpAnswer;
using zub_test::TestHttpClient;

constexpr std::chrono::seconds WAIT{60};
const std::string URL = "http://127.0.0.1/api/nouser/lights/1";
const std::string QUEUE_FULL = R"([{"error":{"type":901,"address":"/lights/1","description":"queue full"}}])";
const std::string SUCCESS = R"([{"success":{"/lights/1/state/on":true}}])";

// A GET of one light whose answer is read with a settable parser; any
// parsed answer counts as valid.
class LightRequestItem : public QueueItem {
 public:
  LightRequestItem(IBridgeResponseCallback* callback, BridgeConnectionType allowed, ZubParserType parser)
      : QueueItem(callback, allowed), _parser(parser) {
    set_type(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE);
  }
  const IDomainObject* get_domain_object() const override { return nullptr; }
  BridgePathMethod get_bridge_path_method(const IDomainObject*, const BridgeVersion*) const override {
    return BridgePathMethod("/lights/1", IBridgeConnection::REQUEST_TYPE_GET);
  }
  QueueItemSerializerInfo get_serializer_info(const IDomainObject*) const override { return {}; }
  QueueItemParserInfo get_parser_info(const IDomainObject*) const override {
    QueueItemParserInfo info;
    info.parser_type = _parser;
    info.parse_option = PARSE_OPTION_RESPONSE;
    return info;
  }
  MessageCount get_expected_message_count() const override { return {0, 0}; }
  using QueueItem::execute;

 protected:
  bool is_valid_response(const ParseResult&, const IDomainObject*) const override { return true; }

 private:
  ZubParserType _parser;
};

// A bridge with one connection per connection type.
class ConnectionsBridge : public zub_test::RecordingBridge {
 public:
  std::map<BridgeConnectionType, IBridgeConnection*> connections;
  IBridgeConnection* get_best_bridge_connection(BridgeConnectionType type, bool) override {
    const auto found = connections.find(type);
    return found == connections.end() ? nullptr : found->second;
  }
};

class QueueItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client.reset();
    local.go_to_state(IBridgeConnection::AUTHENTICATED);
    remote.go_to_state(IBridgeConnection::AUTHENTICATED);
    bridge.connections[BRIDGE_CONNECTION_TYPE_LOCAL] = &local;
    bridge.connections[BRIDGE_CONNECTION_TYPE_REMOTE] = &remote;
    bridge.set_queue(queue.get());
  }
  void TearDown() override {
    queue->stop();
    bridge.set_queue(nullptr);
  }

  std::shared_ptr<LightRequestItem> add(BridgeConnectionType allowed,
                                        ZubParserType parser = ZUB_PARSER_TYPE_DEFAULT_RESPONSE) {
    auto item = std::make_shared<LightRequestItem>(&responses, allowed, parser);
    EXPECT_EQ(RETURN_CODE_SUCCESS, queue->add(item));
    return item;
  }
  // The one report of the item; fails when there is none or a second comes.
  ReturnCode report() {
    EXPECT_TRUE(responses.wait_for_count(1, WAIT));
    queue->stop();  // every report queued has run when stop returns
    EXPECT_EQ(1u, responses.count());
    const auto events = responses.events();
    return events.empty() ? RETURN_CODE_NOT_EXECUTED : events[0].value.code;
  }

  TestHttpClient& client = TestHttpClient::install();
  LocalBridgeConnectionOptions options{"127.0.0.1", "app", "device"};
  TestBridgeConnection local{&options};
  TestBridgeConnection remote{&options};
  ConnectionsBridge bridge;
  ResponseRecorder responses;
  std::unique_ptr<SmartQueue> queue = std::make_unique<SmartQueue>(&bridge);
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
  client.queue_answers(URL, {TestHttpAnswer::ok(200, QUEUE_FULL), TestHttpAnswer::ok(200, SUCCESS)});
  add(BRIDGE_CONNECTION_TYPE_LOCAL);
  EXPECT_EQ(RETURN_CODE_SUCCESS, report());
  EXPECT_EQ(2u, client.count_requests(URL));
}

TEST_F(QueueItemTest, ElevenQueueFullAnswersEndTheItem) {
  client.set_default_answer(TestHttpAnswer::ok(200, QUEUE_FULL));
  add(BRIDGE_CONNECTION_TYPE_REMOTE);
  EXPECT_EQ(RETURN_CODE_BRIDGE_QUEUE_FULL, report());
  EXPECT_EQ(11u, client.count_requests(URL));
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
      {"no parser", ZUB_PARSER_TYPE_NONE, "not even JSON", RETURN_CODE_SUCCESS},
      {"clip error", ZUB_PARSER_TYPE_DEFAULT_RESPONSE,
       R"([{"error":{"type":7,"address":"/lights/1","description":"bad"}}])", RETURN_CODE_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.reset();
    client.set_default_answer(TestHttpAnswer::ok(200, c.body));
    ResponseRecorder recorder;
    auto item = std::make_shared<LightRequestItem>(&recorder, BRIDGE_CONNECTION_TYPE_REMOTE, c.parser);
    ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(item));
    ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
    EXPECT_EQ(c.expected, recorder.events()[0].value.code);
    const QueueItemExecutionResult result = item->get_execution_result();
    if (c.parser == ZUB_PARSER_TYPE_NONE) {
      ASSERT_NE(nullptr, result.http_response);
      EXPECT_TRUE(result.objects.empty());
    }
    // A second execution of a finished item: -1 and no second report.
    EXPECT_EQ(RETURN_CODE_ERROR, item->execute().code);
    item->cancel();
    queue->stop();
    EXPECT_EQ(1u, recorder.count());
    queue = std::make_unique<SmartQueue>(&bridge);
    bridge.set_queue(queue.get());
  }
}

// Cancellations racing the answer and the retry: whatever wins, each item
// reports exactly once.
TEST_F(QueueItemTest, CancelRacingAnswersAndRetriesReportsOnce) {
  struct Case {
    const char* name;
    std::string body;
  };
  const Case cases[] = {{"answer", SUCCESS}, {"retry", QUEUE_FULL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int round = 0; round < 20; ++round) {
      client.reset();
      client.set_default_answer(TestHttpAnswer::ok(200, c.body).hold());
      ResponseRecorder recorder;
      auto item = std::make_shared<LightRequestItem>(&recorder, BRIDGE_CONNECTION_TYPE_REMOTE,
                                                     ZUB_PARSER_TYPE_DEFAULT_RESPONSE);
      ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(item));
      ASSERT_TRUE(client.wait_for_held(1, WAIT));
      std::thread answer([&] { client.release_held(); });
      queue->remove(item);
      answer.join();
      // A retry may be waiting: stop cancels it; the stop returns after
      // every report ran.
      client.set_default_answer(TestHttpAnswer::ok(200, c.body));
      client.release_held();
      queue->stop();
      EXPECT_EQ(1u, recorder.count());
      queue = std::make_unique<SmartQueue>(&bridge);
      bridge.set_queue(queue.get());
    }
  }
}

}  // namespace
