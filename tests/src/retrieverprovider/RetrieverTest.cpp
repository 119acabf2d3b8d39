// Retrievers through a real request queue and a bridge connection whose HTTP
// transport is the scripted TestHttpClient: the kinds and their paths, the
// body checks, the kinds with their own retrieve, and every way a retrieve
// could wait for ever ending in time. Each case runs under a watchdog.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <typeinfo>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/error/ClipError.h"
#include "src/domain/object/BridgeResponseCallbackLambda.h"
#include "src/queue/QueueItemProvider.h"
#include "src/queue/SmartQueue.h"
#include "src/queue/queueitem/RetrieverQueueItem.h"
#include "src/retrieverprovider/RetrieverProvider.h"
#include "src/retrieverprovider/retriever/DeviceSearchStatusRetriever.h"
#include "src/retrieverprovider/retriever/LightsAndGroupsRetriever.h"
#include "src/retrieverprovider/retriever/ResourceRetrievers.h"
#include "src/zubparser/ZubParserProvider.h"
#include "support/json/JSONNode.h"
#include "support/threading/ThreadPool.h"
#include "test_support/DynamicType.h"
#include "test_support/EventRecorder.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/Watchdog.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/http/TestHttpClient.h"

namespace {

using namespace zubsdk;
using zub_test::TestBridgeConnection;
using zub_test::TestHttpAnswer;
using zub_test::TestHttpClient;
using zub_test::Watchdog;

// Upper bound for waiting on a recorder. Success returns as soon as the event arrives, so only a
// failing test spends the full minute.
constexpr std::chrono::seconds WAIT{60};
const std::string RETRIEVER_USER = "retrieverSecretUser42";
// Requests are matched by full address. ROOT plus "/lights" is the lights list, while ROOT alone
// is the full configuration. It is built from RETRIEVER_USER, so it has to stay below it:
// constants in one file are initialised from top to bottom.
const std::string ROOT = "http://127.0.0.1/api/" + RETRIEVER_USER;
// Two lights, both with a state. The expected object counts of 2 in the tests below come from
// here.
const std::string LIGHTS = R"({"1":{"state":{"on":true,"bri":254,"reachable":true},"type":"Dimmable light",)"
                           R"("name":"Lamp 1","modelid":"MODEL01","uniqueid":"00:11:22:33:44:55:66:01-0b"},)"
                           R"("2":{"state":{"on":false,"bri":1,"reachable":true},"type":"Dimmable light",)"
                           R"("name":"Lamp 2","modelid":"MODEL01","uniqueid":"00:11:22:33:44:55:66:02-0b"}})";
// Valid JSON with the usual fields but no whitelist. The heartbeat retrieve must read this as an
// unauthorised user although the HTTP answer is a 200.
const std::string CONFIG_WITHOUT_WHITELIST =
    R"({"name":"Bridge","bridgeid":"0000FFFE00000001","apiversion":"1.20.0","swversion":"1900000000",)"
    R"("mac":"00:00:00:00:00:01","modelid":"ZB001"})";
// The user name is spliced in as the key of the whitelist entry, so this document lists exactly
// the user the fixture connects as.
const std::string CONFIG_WITH_WHITELIST =
    R"({"name":"Bridge","bridgeid":"0000FFFE00000001","apiversion":"1.20.0","swversion":"1900000000",)"
    R"("mac":"00:00:00:00:00:01","modelid":"ZB001","whitelist":{")" +
    RETRIEVER_USER + R"(":{"last use date":"2026-01-01T00:00:00","create date":"2026-01-01T00:00:00","name":"app#device"}}})";

// A queue with a REMOTE executor only: a LOCAL item has no executor.
class RemoteOnlyQueue : public Queue {
 public:
  explicit RemoteOnlyQueue(IBridge* bridge)
      : Queue(bridge, {{BRIDGE_CONNECTION_TYPE_REMOTE, QueueOptions(true, true, true, QUEUE_CACHE_TYPE_NONE)}},
              nullptr) {}
};

// Wires a real queue to the scripted client. A retriever starts from the connection, reaches the
// queue through the linked bridge, and the queue's item sends the request that the client answers.
// Cutting one of these links is how the tests below provoke a refusal.
class RetrieverTest : public ::testing::Test {
 protected:
  RetrieverTest() {
    // The client is a reference to what install() hands out, not an object of the fixture, so
    // scripted answers and counted requests are cleared before each test.
    client.reset();
    // An address that a test did not script comes back as an HTTP failure. The device search test
    // relies on this for both of its fetches.
    client.set_default_answer(TestHttpAnswer::ok(404, "not found"));
    options.set_user_name(RETRIEVER_USER.c_str());
    ConnectionTimings timings;
    // Generous: each of AnswersAreCheckedBeforeTheyAreParsed's 32 MB answers
    // took more than 30 s under ThreadSanitizer on a loaded machine. Tests
    // that need the limit shrink it.
    timings.answer_wait_limit = std::chrono::minutes(3);
    options.set_timings(timings);
    // The user name and the timings are put into the options before the connection is built from
    // them. Later changes go through the connection's own options, as shrink_wait_limit does.
    connection = std::make_unique<TestBridgeConnection>(&options);
    // Retrievers run whatever the connection's state.
    connection->go_to_state(IBridgeConnection::DISCONNECTED);
    connection->link_bridge(&bridge);
    bridge.set_best_bridge_connection(connection.get());
    bridge.set_bridge_state(&state);
    bridge.set_queue(queue.get());
  }
  // The queue is stopped first, so that its threads are done before the bridge loses its queue and
  // state. Members are destroyed in reverse order, which means the bridge outlives both and would
  // otherwise be left with dangling pointers. Some tests have already stopped the queue, so stop
  // has to bear a second call.
  ~RetrieverTest() override {
    queue->stop();
    bridge.set_queue(nullptr);
    bridge.set_bridge_state(nullptr);
  }

  // Blocks the calling thread until the retriever has an answer, is refused or reaches the wait
  // limit. The retriever is a temporary that is gone when this returns; the result is returned by
  // value.
  RetrieveResult retrieve(RetrieverType type) {
    return RetrieverProvider::get_retriever(type, connection.get())->retrieve();
  }

  // Reads the current timings, changes the one limit and writes them back, so the other timings
  // keep their values. Call it before the retrieve it is meant for.
  void shrink_wait_limit(std::chrono::milliseconds limit) {
    ConnectionTimings timings = connection->get_connection_options()->get_timings();
    timings.answer_wait_limit = limit;
    connection->get_connection_options()->set_timings(timings);
  }

  TestHttpClient& client = TestHttpClient::install();
  LocalBridgeConnectionOptions options{"127.0.0.1", "app", "device"};
  zub_test::RecordingBridge bridge;
  BridgeState state;
  std::unique_ptr<TestBridgeConnection> connection;
  // Built before the constructor body runs, so the queue exists when the bridge is given it. The
  // bridge is declared further up and is already constructed when its address is taken here. The
  // pointer is to the base type because one test swaps in a RemoteOnlyQueue.
  std::unique_ptr<Queue> queue = std::make_unique<SmartQueue>(&bridge);
};

// Needs no fixture: the retrievers are created with a null connection and asked only for their
// fixed properties.
TEST(RetrieverProviderTest, KindsTable) {
  struct Row {
    RetrieverType type;
    // A reference, because type_info objects cannot be copied. They live until the program ends,
    // so the table may refer to them.
    const std::type_info& kind;
    const char* path;
    ZubParserType parser;
    // The number a retriever reports through get_type(). It is not the enum value the provider is
    // asked with: the provider knows no kind 12, yet these numbers start at 300.
    int32_t number;
  };
  // Path and parser do not identify a kind. The bridge configuration (300) and the heartbeat
  // configuration (307) both read "/config" with the same parser, so only class and number tell
  // them apart. The full configuration and the lights and groups share the empty path but differ
  // in their parser.
  const Row rows[] = {
      {RETRIEVER_TYPE_FULL_CONFIG, typeid(FullConfigRetriever), "", ZUB_PARSER_TYPE_FULL_CONFIGURATION, 301},
      {RETRIEVER_TYPE_BRIDGE_CONFIGURATION, typeid(BridgeConfigurationRetriever), "/config",
       ZUB_PARSER_TYPE_BRIDGE_CONFIGURATION, 300},
      {RETRIEVER_TYPE_GROUPS, typeid(GroupsRetriever), "/groups", ZUB_PARSER_TYPE_GROUP, 303},
      {RETRIEVER_TYPE_LIGHTS, typeid(LightsRetriever), "/lights", ZUB_PARSER_TYPE_LIGHT, 302},
      {RETRIEVER_TYPE_LIGHTS_AND_GROUPS, typeid(LightsAndGroupsRetriever), "", ZUB_PARSER_TYPE_LIGHT_AND_GROUP, 304},
      {RETRIEVER_TYPE_SCENES, typeid(ScenesRetriever), "/scenes", ZUB_PARSER_TYPE_SCENE, 306},
      {RETRIEVER_TYPE_SENSORS_AND_SWITCHES, typeid(SensorsAndSwitchesRetriever), "/sensors",
       ZUB_PARSER_TYPE_SENSOR_GENERIC, 309},
      {RETRIEVER_TYPE_RULES, typeid(RulesRetriever), "/rules", ZUB_PARSER_TYPE_RULE, 310},
      {RETRIEVER_TYPE_SCHEDULES, typeid(SchedulesRetriever), "/schedules", ZUB_PARSER_TYPE_SCHEDULE, 305},
      {RETRIEVER_TYPE_RESOURCE_LINKS, typeid(ResourceLinksRetriever), "/resourcelinks",
       ZUB_PARSER_TYPE_RESOURCE_LINK, 312},
      {RETRIEVER_TYPE_DEVICE_SEARCH_STATUS, typeid(DeviceSearchStatusRetriever), "/lights/new",
       ZUB_PARSER_TYPE_DEVICE_SEARCH_STATUS, 311},
      {RETRIEVER_TYPE_HEARTBEAT_BRIDGE_CONFIGURATION, typeid(HeartbeatBridgeConfigurationRetriever), "/config",
       ZUB_PARSER_TYPE_BRIDGE_CONFIGURATION, 307},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    const std::unique_ptr<IRetriever> retriever = RetrieverProvider::get_retriever(row.type, nullptr);
    ASSERT_NE(nullptr, retriever);
    EXPECT_EQ(row.kind, zub_test::dynamic_type(*retriever));
    EXPECT_EQ(row.path, retriever->get_resource_path());
    EXPECT_EQ(row.parser, retriever->get_parser_type());
    EXPECT_EQ(row.number, retriever->get_type());
  }
  // Values outside the known kinds give a null pointer, so a caller that takes the type from
  // elsewhere has to check before calling retrieve().
  EXPECT_EQ(nullptr, RetrieverProvider::get_retriever(static_cast<RetrieverType>(12), nullptr));
  EXPECT_EQ(nullptr, RetrieverProvider::get_retriever(static_cast<RetrieverType>(-1), nullptr));
  // Without a connection nothing is queued.
  EXPECT_EQ(RETURN_CODE_NO_CONNECTION_AVAILABLE,
            RetrieverProvider::get_retriever(RETRIEVER_TYPE_LIGHTS, nullptr)->retrieve().code);
}

TEST_F(RetrieverTest, ALightsListIsOneGetOfItsPathWhateverTheConnectionState) {
  Watchdog watchdog("lights list");
  client.set_answer(ROOT + "/lights", TestHttpAnswer::ok(200, LIGHTS));
  const RetrieveResult result = retrieve(RETRIEVER_TYPE_LIGHTS);
  EXPECT_EQ(RETURN_CODE_SUCCESS, result.code);
  EXPECT_EQ(2u, result.objects.size());
  EXPECT_EQ(0u, result.errors.size());
  const auto requests = client.get_requests();
  // An assertion that ends the test, because the next lines index the first request.
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ("GET", requests[0].method);
  EXPECT_EQ(ROOT + "/lights", requests[0].url);
  // Nothing was written into the bridge state by the item.
  EXPECT_EQ(0u, state.get_devices(DOMAIN_TYPE_LIGHT).size());

  // An empty list is a success without objects or errors.
  client.set_answer(ROOT + "/lights", TestHttpAnswer::ok(200, "{}"));
  const RetrieveResult empty = retrieve(RETRIEVER_TYPE_LIGHTS);
  EXPECT_EQ(RETURN_CODE_SUCCESS, empty.code);
  EXPECT_EQ(0u, empty.objects.size());
  EXPECT_EQ(0u, empty.errors.size());
}

TEST_F(RetrieverTest, AnswersAreCheckedBeforeTheyAreParsed) {
  // Two 32 MB documents pass the fake client, the validator and the parser:
  // about a minute under ThreadSanitizer, twice that on a loaded machine. The
  // watchdog is there for a hang, not for speed.
  Watchdog watchdog("answer checks", std::chrono::minutes(10));
  // A valid document of exactly the limit: "[" + spaces + "]".
  std::string at_limit(Retriever::MAXIMUM_BODY_SIZE, ' ');
  at_limit.front() = '[';
  at_limit.back() = ']';
  // Still valid JSON, so only its size can be the reason for the refusal. With a limit of 4, "[
  // ]" would become "[   ]": the closing bracket turns into a space and a new one is appended,
  // which makes 5 bytes.
  std::string over_limit = at_limit;
  over_limit.back() = ' ';
  over_limit += ']';
  struct Case {
    const char* name;
    TestHttpAnswer answer;
    ReturnCode expected;
    // A body that is refused after a successful answer carries a code but no error object. A
    // failed request, by HTTP status or in transport, brings exactly one.
    std::size_t errors;
  };
  const Case cases[] = {
      {"exactly the limit", TestHttpAnswer::ok(200, at_limit), RETURN_CODE_SUCCESS, 0},
      {"one byte more", TestHttpAnswer::ok(200, over_limit), RETURN_CODE_RESPONSE_CORRUPT, 0},
      {"not JSON", TestHttpAnswer::ok(200, "{\"1\":"), RETURN_CODE_RESPONSE_CORRUPT, 0},
      {"empty body", TestHttpAnswer::ok(200, ""), RETURN_CODE_RESPONSE_CORRUPT, 0},
      {"HTTP failure", TestHttpAnswer::ok(500, "oops"), RETURN_CODE_ERROR, 1},
      {"transport failure", TestHttpAnswer::failure(zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT),
       RETURN_CODE_ERROR, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.set_answer(ROOT + "/groups", c.answer);
    const auto retriever = RetrieverProvider::get_retriever(RETRIEVER_TYPE_GROUPS, connection.get());
    // Starts as an object on purpose. The valid document is an array, so the node's type shows
    // afterwards whether the answer was stored in it.
    zubsdk_lib::JSONNode node(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
    // Calls the fetching step directly and not retrieve(), so the code and errors are those of the
    // body checks, without a domain parser's verdict on an empty array.
    const RetrieveResult result = retriever->retrieve_data(&node);
    EXPECT_EQ(c.expected, result.code);
    EXPECT_EQ(c.errors, result.errors.size());
    // The body one byte over the limit is an array too, so this also proves that a refused
    // document does not reach the caller's node.
    EXPECT_EQ(c.expected == RETURN_CODE_SUCCESS, node.is_array());
  }
}

TEST_F(RetrieverTest, LogLinesNameTheBridgeWithoutTheUserName) {
  Watchdog watchdog("log lines");
  client.set_answer(ROOT + "/lights", TestHttpAnswer::ok(200, "no json"));
  client.set_answer(ROOT + "/scenes", TestHttpAnswer::ok(403, "forbidden"));
  // Opened before the first retrieve and read after the queue has stopped, so the lines of the
  // queue's threads are included in the counts.
  zub_test::LogCapture capture;
  EXPECT_EQ(RETURN_CODE_RESPONSE_CORRUPT, retrieve(RETRIEVER_TYPE_LIGHTS).code);
  EXPECT_EQ(RETURN_CODE_ERROR, retrieve(RETRIEVER_TYPE_SCENES).code);
  queue->stop();  // every line of the queue's threads is written
  const std::string masked = "http://127.0.0.1/api/***";
  EXPECT_EQ(1u, capture.count_containing("Retriever: invalid json retrieved from: " + masked +
                                         ", resource path: /lights"));
  // The refused answer's own line names the failure, not the bridge.
  EXPECT_EQ(1u, capture.count_containing("http error: message: forbidden, code: 403"));
  EXPECT_EQ(0u, capture.count_containing(RETRIEVER_USER));
}

TEST_F(RetrieverTest, ConfigurationWithoutWhitelistIsOneUnauthorisedUserError) {
  Watchdog watchdog("heartbeat configuration");
  // Asks for the parser before anything is retrieved: without it the expectations below could not
  // hold, so the test is skipped and not failed.
  if (ZubParserProvider::get_parser(ZUB_PARSER_TYPE_BRIDGE_CONFIGURATION, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr) ==
      nullptr) {
    GTEST_SKIP() << "no bridge configuration parser in this build";
  }
  client.set_answer(ROOT + "/config", TestHttpAnswer::ok(200, CONFIG_WITHOUT_WHITELIST));
  const RetrieveResult result = retrieve(RETRIEVER_TYPE_HEARTBEAT_BRIDGE_CONFIGURATION);
  EXPECT_EQ(RETURN_CODE_ERROR, result.code);
  EXPECT_EQ(0u, result.objects.size());
  ASSERT_EQ(1u, result.errors.size());
  const auto* error = dynamic_cast<const ClipError*>(result.errors[0]);
  ASSERT_NE(nullptr, error);
  ASSERT_NE(nullptr, error->get_error_type());
  // Type 1 is the unauthorised user error. The retriever raises it itself, as the scripted answer
  // contains no error.
  EXPECT_EQ(1, static_cast<int>(error->get_error_type()->get()));
  // The connection was told.
  EXPECT_EQ(std::vector<size_t>{1}, connection->current_stub()->clip_error_counts());

  // With the user in the whitelist: the configuration and no error.
  client.set_answer(ROOT + "/config", TestHttpAnswer::ok(200, CONFIG_WITH_WHITELIST));
  const RetrieveResult known = retrieve(RETRIEVER_TYPE_HEARTBEAT_BRIDGE_CONFIGURATION);
  EXPECT_EQ(RETURN_CODE_SUCCESS, known.code);
  // Not a fixed number, because the whitelist entries may be returned as objects next to the
  // configuration.
  EXPECT_NE(0u, known.objects.size());
  EXPECT_EQ(0u, known.errors.size());
}

TEST_F(RetrieverTest, LightsAndGroupsKeepsTheLightsWhenTheGroupsFail) {
  Watchdog watchdog("lights and groups");
  client.set_answer(ROOT + "/lights", TestHttpAnswer::ok(200, LIGHTS));
  client.set_answer(ROOT + "/groups", TestHttpAnswer::ok(500, "down"));
  const RetrieveResult result = retrieve(RETRIEVER_TYPE_LIGHTS_AND_GROUPS);
  // An error code does not mean an empty result here: the two lights fetched before the groups
  // failed are still handed over.
  EXPECT_EQ(RETURN_CODE_ERROR, result.code);
  EXPECT_EQ(2u, result.objects.size());
  EXPECT_EQ(0u, result.errors.size());  // the fetch's error is dropped
  EXPECT_EQ(1u, client.count_requests(ROOT + "/lights"));
  EXPECT_EQ(1u, client.count_requests(ROOT + "/groups"));
}

// A bridge of the first generation lists its lights and groups by name only:
// then both lists come from its full configuration, so the poll brings the
// lights' states. Where the full configuration cannot be read, the poll is
// an error with nothing parsed, never names taken for a poll without news.
TEST_F(RetrieverTest, ListsOfNamesOnlyAreReadFromTheFullConfiguration) {
  Watchdog watchdog("names only");
  // Entries without a state, which is what marks the list as names only.
  const std::string names_only_lights = R"({"1":{"name":"Lamp 1"},"2":{"name":"Lamp 2"}})";
  const std::string groups = R"({"1":{"name":"Hall","lights":["1","2"],"type":"LightGroup","action":{"on":true}}})";
  const std::string names_only_groups = R"({"1":{"name":"Hall"}})";
  // The complete LIGHTS document is nested inside, so lights read from here have their states.
  const std::string full = R"({"lights":)" + LIGHTS + R"(,"groups":)" + groups + R"(,"config":)" +
                           CONFIG_WITH_WHITELIST + "}";
  struct Case {
    const char* name;
    std::string lights;
    std::string groups;
    TestHttpAnswer full;
    ReturnCode code;
    std::size_t lights_with_state;
    // Reads of ROOT itself. The list requests below it are not counted, as the first case shows:
    // it fetches both lists and expects 0.
    std::size_t full_reads;
    // Whether the fallback failed. Such a case expects one warning in the log and no objects at
    // all, not even groups that were listed whole.
    bool warned;
  };
  // One list of names is enough to trigger the fallback. In "groups by name" the lights are
  // already whole, yet the full configuration is read once. In "full configuration by name too"
  // that read succeeds but still brings no states, so the result is an error.
  const Case cases[] = {
      {"whole lists", LIGHTS, groups, TestHttpAnswer::ok(200, full), RETURN_CODE_SUCCESS, 2, 0, false},
      {"lights by name", names_only_lights, groups, TestHttpAnswer::ok(200, full), RETURN_CODE_SUCCESS, 2, 1, false},
      {"groups by name", LIGHTS, names_only_groups, TestHttpAnswer::ok(200, full), RETURN_CODE_SUCCESS, 2, 1, false},
      {"full configuration refused", names_only_lights, names_only_groups,
       TestHttpAnswer::ok(500, "down"), RETURN_CODE_ERROR, 0, 1, true},
      {"full configuration by name too", names_only_lights, groups,
       TestHttpAnswer::ok(200, R"({"lights":)" + names_only_lights + R"(,"groups":)" + groups + "}"),
       RETURN_CODE_ERROR, 0, 1, true},
      // An error list is no list of names: the parser reads its error.
      {"an error answer", R"([{"error":{"type":1,"address":"/lights","description":"unauthorized user"}}])", groups,
       TestHttpAnswer::ok(200, full), RETURN_CODE_ERROR, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts the request counts again for each case. It clears the default answer as well, which
    // is why that is set again.
    client.reset();
    client.set_default_answer(TestHttpAnswer::ok(404, "not found"));
    client.set_answer(ROOT + "/lights", TestHttpAnswer::ok(200, c.lights));
    client.set_answer(ROOT + "/groups", TestHttpAnswer::ok(200, c.groups));
    client.set_answer(ROOT, c.full);
    zub_test::LogCapture capture;
    const RetrieveResult result = retrieve(RETRIEVER_TYPE_LIGHTS_AND_GROUPS);
    EXPECT_EQ(c.code, result.code);
    std::size_t lights_with_state = 0;
    for (const IDomainObject* object : result.objects) {
      const auto* light = dynamic_cast<const LightPoint*>(object);
      // The result mixes lights and groups. A group fails the cast and adds 0, and so does a light
      // without a state.
      lights_with_state += light != nullptr && light->get_state() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(c.lights_with_state, lights_with_state);
    if (c.warned) {
      EXPECT_EQ(0u, result.objects.size());
    }
    EXPECT_EQ(c.warned ? 1u : 0u,
              capture.count_containing("LightsAndGroupsRetriever: the bridge lists its lights or groups by name"));
    EXPECT_EQ(c.full_reads, client.count_requests(ROOT));
  }
}

TEST_F(RetrieverTest, DeviceSearchWithBothFetchesFailingAnswersWhatTheParserSays) {
  Watchdog watchdog("device search");
  const auto parser = ZubParserProvider::get_parser(ZUB_PARSER_TYPE_DEVICE_SEARCH_STATUS,
                                                    BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  ASSERT_NE(nullptr, parser);
  // The expectation is taken from the parser itself, fed with an empty object as when neither
  // fetch has added anything. The test therefore holds whatever that parser makes of an empty
  // document.
  ParseResult expected = parser->parse(zubsdk_lib::JSONNode(zubsdk_lib::JSON_NODE_TYPE_OBJECT));
  const RetrieveResult result = retrieve(RETRIEVER_TYPE_DEVICE_SEARCH_STATUS);
  EXPECT_EQ(expected.success ? RETURN_CODE_SUCCESS : RETURN_CODE_ERROR, result.code);
  EXPECT_EQ(expected.get_domain_object_count(), result.objects.size());
  // No answers are scripted, so both fetches get the default 404. The second one is still sent
  // after the first has failed, and "/sensors/new" is requested although the kind reports only
  // "/lights/new" as its path.
  EXPECT_EQ(1u, client.count_requests(ROOT + "/lights/new"));
  EXPECT_EQ(1u, client.count_requests(ROOT + "/sensors/new"));
  // The connection hears nothing of this kind's errors.
  EXPECT_TRUE(connection->current_stub()->clip_error_counts().empty());
}

TEST_F(RetrieverTest, AnItemWithoutAPathReportsAnErrorAndSendsNothing) {
  Watchdog watchdog("item without path");
  zub_test::ResponseRecorder recorder;
  const auto item = QueueItemProvider::get_item(QUEUE_ITEM_TYPE_RETRIEVER, &recorder, BRIDGE_CONNECTION_TYPE_LOCAL,
                                                nullptr);
  ASSERT_NE(nullptr, std::dynamic_pointer_cast<RetrieverQueueItem>(item));
  EXPECT_EQ(QUEUE_CACHE_TYPE_NONE, item->get_cache_type());
  // The fixture's connection is disconnected, and the item is meant to run regardless of that.
  item->set_ignore_connection_state(true);
  // The queue accepts the item. The missing path shows only later, in the code the callback
  // receives.
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(item));
  ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
  EXPECT_EQ(RETURN_CODE_ERROR, recorder.events()[0].value.code);
  // Stopping before the count lets a second report, if there were one, show up. It also ends the
  // callbacks while the local recorder still exists.
  queue->stop();
  EXPECT_EQ(1u, recorder.count());
  EXPECT_EQ(0u, client.get_requests().size());
}

// Every way the answer could fail to come ends the wait.
TEST_F(RetrieverTest, RetrieveEndsWhenNoAnswerCanCome) {
  Watchdog watchdog("hang cases");
  client.set_answer(ROOT + "/lights", TestHttpAnswer::ok(200, LIGHTS));

  // Stopped queue: refused at once.
  queue->stop();
  EXPECT_EQ(RETURN_CODE_ERROR, retrieve(RETRIEVER_TYPE_LIGHTS).code);

  // No queue, then no bridge at all.
  bridge.set_queue(nullptr);
  EXPECT_EQ(RETURN_CODE_ERROR, retrieve(RETRIEVER_TYPE_LIGHTS).code);
  connection->link_bridge(nullptr);
  EXPECT_EQ(RETURN_CODE_ERROR, retrieve(RETRIEVER_TYPE_LIGHTS).code);
  // The bridge has to be linked again, or the next retrieve would fail for the previous reason and
  // not for the missing executor.
  connection->link_bridge(&bridge);

  // No executor for the connection's type: refused, and the cancellation
  // delivered later finds the caller gone.
  queue = std::make_unique<RemoteOnlyQueue>(&bridge);
  bridge.set_queue(queue.get());
  EXPECT_EQ(RETURN_CODE_ERROR, retrieve(RETRIEVER_TYPE_LIGHTS).code);
  queue->stop();
  // None of the four retrieves above got as far as a request.
  EXPECT_EQ(0u, client.get_requests().size());
}

TEST_F(RetrieverTest, AHeldAnswerPastTheWaitLimitTimesOutAndRemovesTheItem) {
  Watchdog watchdog("held answer");
  // Has to come before the retrieve, which would otherwise sit out the fixture's limit of three
  // minutes.
  shrink_wait_limit(std::chrono::milliseconds(200));
  // The answer is held back until release_held(), so only the wait limit can end the retrieve.
  client.set_answer(ROOT + "/lights", TestHttpAnswer::ok(200, LIGHTS).hold());
  zub_test::LogCapture capture;
  EXPECT_EQ(RETURN_CODE_REQUEST_TIMED_OUT, retrieve(RETRIEVER_TYPE_LIGHTS).code);
  // The item was removed: its request is cancelled, nothing is left queued.
  const auto pending = queue->get_queue_items(BRIDGE_CONNECTION_TYPE_LOCAL);
  ASSERT_NE(nullptr, pending);
  EXPECT_TRUE(pending->empty());
  // The late cancellation reaches a handler whose caller has gone; stop
  // returns after it ran. Under load the transfer may start only now: it
  // must not be held then.
  client.set_answer(ROOT + "/lights", TestHttpAnswer::ok(200, LIGHTS));
  client.release_held();
  queue->stop();
  // Read after the release and the stop, when the abandoned transfer has to be closed as well.
  EXPECT_EQ(0u, client.get_open_transfers());
  EXPECT_EQ(1u, capture.count_containing("Retriever: timed out retrieving data from: http://127.0.0.1/api/***"));
  EXPECT_EQ(0u, capture.count_containing(RETRIEVER_USER));
}

TEST_F(RetrieverTest, ARetrieveOnTheQueuesCallbackThreadIsRefused) {
  Watchdog watchdog("callback thread");
  client.set_answer(ROOT + "/lights", TestHttpAnswer::ok(200, LIGHTS));
  zub_test::EventRecorder<ReturnCode> inner;
  // An item whose callback runs a retriever, as a careless handler would.
  BridgeResponseCallbackLambda handler([&](IBridge*, ReturnCode, zubsdk_lib::UniqueVectorPtr<const ClipResponse>,
                                           zubsdk_lib::UniqueVectorPtr<const Error>) {
    inner.record(retrieve(RETRIEVER_TYPE_LIGHTS).code);
  });
  auto item = std::make_shared<RetrieverQueueItem>(&handler, BRIDGE_CONNECTION_TYPE_LOCAL);
  item->set_bridge_path_method(BridgePathMethod("/lights", IBridgeConnection::REQUEST_TYPE_GET));
  // Built by hand, the item needs this flag to run on the disconnected connection.
  item->set_ignore_connection_state(true);
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(item));
  ASSERT_TRUE(inner.wait_for_count(1, WAIT));
  EXPECT_EQ(RETURN_CODE_ERROR, inner.events()[0].value);
  // The one request is that of the outer item. A second would mean that the inner retrieve was
  // queued before it was refused.
  EXPECT_EQ(1u, client.count_requests(ROOT + "/lights"));
}

}  // namespace
