// BridgeConnection against FakeBridge with the real HTTP client: raw
// requests, answer handling and retries decided by the current state,
// routing, waits for a state, listeners and teardown.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "src/Sdk.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/domain/object/error/SDKError.h"
#include "test_support/Gate.h"
#include "test_support/LogCapture.h"
#include "test_support/bridge/ConnectionEventRecorder.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/connection/RequestCallbackRecorder.h"
#include "test_support/connection/TestBridgeConnection.h"

namespace zub_test {
namespace {

using zubsdk::BridgeConnectionState;
using zubsdk::IBridgeConnection;

constexpr char BRIDGE_CONNECTION_USER[] = "conn-user-5b1e";

class BridgeConnectionTest : public ::testing::Test {
 protected:
  // The bridge starts before the options are built, because they take its address. The bridge and
  // the options get the same user name, so requests go out under /api/conn-user-5b1e.
  void SetUp() override {
    bridge.start();
    bridge.add_user(BRIDGE_CONNECTION_USER);
    options = std::make_unique<zubsdk::LocalBridgeConnectionOptions>(bridge.get_ip_address().c_str(), "app", "device");
    options->set_user_name(BRIDGE_CONNECTION_USER);
    // Generous: a sanitized run on a busy machine is slow to its first answer.
    options->set_all_timeouts(10, 10, 10);
    // With no retries a failing request is sent exactly once. The tests that count resends raise
    // this themselves.
    options->set_max_retry_count(0);
  }

  // Hands over the fixture's options as they are at the call, so a test that needs other settings
  // changes them first.
  std::unique_ptr<TestBridgeConnection> make_connection() {
    return std::make_unique<TestBridgeConnection>(options.get());
  }

  // Both members outlive the connections the tests hold as locals, since a test body's locals are
  // gone before the fixture's members are destroyed.
  FakeBridge bridge;
  std::unique_ptr<zubsdk::LocalBridgeConnectionOptions> options;
};

// One connection serves all four verbs in turn; each pass checks both the answer the caller gets
// and the request the bridge received.
TEST_F(BridgeConnectionTest, EachVerbSendsItsBodyToItsUrl) {
  struct Case {
    IBridgeConnection::RequestType type;
    const char* method;
    const char* path;
    const char* body;
  };
  const Case cases[] = {
      {IBridgeConnection::REQUEST_TYPE_GET, "GET", "/lights", ""},
      {IBridgeConnection::REQUEST_TYPE_PUT, "PUT", "/lights/1/state", R"({"on":true})"},
      {IBridgeConnection::REQUEST_TYPE_POST, "POST", "/groups", R"({"name":"Hall"})"},
      {IBridgeConnection::REQUEST_TYPE_DELETE, "DELETE", "/scenes/ab12", ""},
  };
  auto connection = make_connection();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // The canned answer is keyed by the path below the user, while the target checked further down
    // carries the full /api/<user> prefix.
    bridge.set_canned_answer(c.method, c.path, R"([{"success":"ok"}])");
    RequestCallbackRecorder recorder;
    // The handle is kept until the answer is in, since dropping it would cancel the request. It is
    // declared after the recorder and so is destroyed before it.
    auto request = connection->do_request(c.type, c.path, c.body, &recorder);
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(recorder.wait_for_count(1));
    const RecordedAnswer answer = recorder.events()[0].value;
    EXPECT_TRUE(answer.errors.empty());
    EXPECT_EQ(answer.status, 200u);
    EXPECT_EQ(answer.body, R"([{"success":"ok"}])");
    const std::vector<FakeBridgeRequest> received = bridge.get_requests();
    ASSERT_FALSE(received.empty());
    // Requests of earlier passes stay in the list (the PUT pass sees two), so the last entry is
    // the one this pass sent.
    const FakeBridgeRequest sent = received.back();
    EXPECT_EQ(sent.method, c.method);
    EXPECT_EQ(sent.target, std::string("/api/") + BRIDGE_CONNECTION_USER + c.path);
    EXPECT_EQ(sent.body, c.body);
  }
}

TEST_F(BridgeConnectionTest, ErrorStatusGivesOneParsedHttpErrorOnce) {
  const std::string clip_error = R"([{"error":{"type":3,"address":"/lights/9","description":"not available"}}])";
  // Unlike a canned answer, a forced one is given the full path including the user.
  bridge.force_answer("GET", std::string("/api/") + BRIDGE_CONNECTION_USER + "/lights/9", 404, clip_error);
  auto connection = make_connection();
  RequestCallbackRecorder recorder;
  auto request = connection->do_get("/lights/9", &recorder);
  ASSERT_TRUE(recorder.wait_for_count(1));
  const RecordedAnswer answer = recorder.events()[0].value;
  ASSERT_EQ(answer.errors.size(), 1u);
  EXPECT_EQ(answer.errors[0].type, zubsdk::DOMAIN_TYPE_HTTP_ERROR);
  EXPECT_EQ(answer.errors[0].code, 404);
  // The bridge's body is passed on unaltered as the error's message, and the HTTP status becomes
  // its code.
  EXPECT_EQ(answer.errors[0].message, clip_error);
  EXPECT_EQ(answer.status, 404u);
  // The state saw the same error once.
  EXPECT_EQ(connection->stub(IBridgeConnection::DISCONNECTED)->error_counts(), std::vector<size_t>{1});
  connection.reset();  // every answer has been delivered by now
  // A count taken before the connection was destroyed could miss a second answer still on its way.
  EXPECT_EQ(recorder.count(), 1u);
}

TEST_F(BridgeConnectionTest, CanceledRequestAnswersWithoutErrors) {
  // Holding the answer keeps the request in flight, so that the cancel meets a transfer that has
  // begun and not a finished one.
  bridge.hold();
  auto connection = make_connection();
  RequestCallbackRecorder recorder;
  auto request = connection->do_get("/lights", &recorder);
  // Without this wait the cancel could come before the request has left.
  ASSERT_TRUE(bridge.wait_for_requests(1));
  request->cancel();
  ASSERT_TRUE(recorder.wait_for_count(1));
  // A cancel still ends in a callback, but it is not reported as an error.
  EXPECT_TRUE(recorder.events()[0].value.errors.empty());
  bridge.release();
}

TEST_F(BridgeConnectionTest, RefusedRequestsAnswerAtOnceOnTheCallingThread) {
  struct Case {
    IBridgeConnection::RequestType type;
    const char* path;
    const char* body;
    const char* message;
  };
  const Case cases[] = {
      {IBridgeConnection::REQUEST_TYPE_GET, nullptr, nullptr, "BridgeConnection: the resource path is null"},
      {IBridgeConnection::REQUEST_TYPE_DELETE, nullptr, nullptr, "BridgeConnection: the resource path is null"},
      {IBridgeConnection::REQUEST_TYPE_PUT, nullptr, "{}", "BridgeConnection: the resource path is null"},
      {IBridgeConnection::REQUEST_TYPE_PUT, "/lights/1/state", nullptr, "BridgeConnection: body is null"},
      {IBridgeConnection::REQUEST_TYPE_POST, "/groups", nullptr, "BridgeConnection: body is null"},
  };
  auto connection = make_connection();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A new capture and recorder for each case keep the counts at one: the null path message alone
    // comes up in three cases.
    LogCapture log;
    RequestCallbackRecorder recorder;
    EXPECT_EQ(connection->do_request(c.type, c.path, c.body, &recorder), nullptr);
    // No wait here: the callback has to have run before do_request returned, which the thread id
    // below confirms.
    ASSERT_EQ(recorder.count(), 1u);
    const auto event = recorder.events()[0];
    EXPECT_EQ(event.thread, std::this_thread::get_id());
    ASSERT_EQ(event.value.errors.size(), 1u);
    EXPECT_EQ(event.value.errors[0].type, zubsdk::DOMAIN_TYPE_HTTP_ERROR);
    // Code and status are both 0 because no HTTP exchange took place.
    EXPECT_EQ(event.value.errors[0].code, 0);
    EXPECT_EQ(event.value.errors[0].message, c.message);
    EXPECT_EQ(event.value.status, 0u);
    EXPECT_EQ(log.count_containing(c.message), 1u);
  }
  RequestCallbackRecorder recorder;
  // A value outside the four verbs is refused differently: the null return is the only sign, and
  // the callback is not called.
  EXPECT_EQ(connection->do_request(static_cast<IBridgeConnection::RequestType>(0), "/lights", "{}", &recorder),
            nullptr);
  EXPECT_EQ(recorder.count(), 0u);
  // Covers the five refused cases as well as the unknown type: none of them reached the bridge.
  EXPECT_TRUE(bridge.get_requests().empty());
}

TEST_F(BridgeConnectionTest, RequestsTakeTheConnectionsProxyElseTheSdks) {
  auto connection = make_connection();
  bridge.hold();  // answers wait; the proxy settings are what is checked
  // This setting belongs to the whole SDK, not to the connection, so it has to be cleared again or
  // it would reach into later tests.
  ASSERT_EQ(zubsdk::Sdk::set_proxy("sdk-proxy.example.com", 3128), zubsdk::RETURN_CODE_SUCCESS);
  connection->set_proxy("own-proxy.example.com", 8080);
  // A request takes its proxy when it is created: this one still reports own-proxy after both
  // settings have been cleared.
  auto own = connection->do_get_internal("/lights", false, {}, 1, 1, nullptr);
  connection->clear_proxy_settings();
  auto sdk = connection->do_get_internal("/lights", false, {}, 1, 1, nullptr);
  zubsdk::Sdk::clear_proxy_settings();
  auto none = connection->do_get_internal("/lights", false, {}, 1, 1, nullptr);
  EXPECT_EQ(own->get_proxy_address(), "own-proxy.example.com");
  EXPECT_EQ(own->get_proxy_port(), 8080);
  EXPECT_EQ(sdk->get_proxy_address(), "sdk-proxy.example.com");
  EXPECT_EQ(sdk->get_proxy_port(), 3128);
  // An empty address means that no proxy is used.
  EXPECT_EQ(none->get_proxy_address(), "");
  bridge.release();
  own.reset();
  sdk.reset();
  none.reset();
}

// A retry count of 2 allows one send and two resends. The bridge therefore sees three requests,
// and update_request runs twice, as the first send does not need it.
TEST_F(BridgeConnectionTest, StateRetryResendsOncePerCountdownAfterUpdateRequest) {
  options->set_max_retry_count(2);
  bridge.force_answer("GET", std::string("/api/") + BRIDGE_CONNECTION_USER + "/lights", 503, "busy", FakeBridge::ALWAYS);
  auto connection = make_connection();
  // The current state decides what happens to a failed answer; the stub is told to ask for a retry
  // each time.
  connection->stub(IBridgeConnection::DISCONNECTED)->error_answer = BridgeConnectionState::ERROR_HANDLING_RETRY;
  RequestCallbackRecorder recorder;
  auto request = connection->do_get("/lights", &recorder);
  ASSERT_TRUE(recorder.wait_for_count(1));
  EXPECT_EQ(bridge.get_requests().size(), 3u);
  EXPECT_EQ(connection->update_request_calls.load(), 2);
  // The caller hears nothing of the failures that were retried. Its single callback comes after
  // the last send and carries that 503.
  const RecordedAnswer answer = recorder.events()[0].value;
  ASSERT_EQ(answer.errors.size(), 1u);
  EXPECT_EQ(answer.errors[0].code, 503);
}

TEST_F(BridgeConnectionTest, RetryBudgetFollowsOnlyAcceptedOptions) {
  bridge.force_answer("GET", std::string("/api/") + BRIDGE_CONNECTION_USER + "/lights", 503, "busy", FakeBridge::ALWAYS);
  auto connection = make_connection();
  StubConnectionState* state = connection->stub(IBridgeConnection::DISCONNECTED);
  state->error_answer = BridgeConnectionState::ERROR_HANDLING_RETRY;
  // The clone keeps address, user and time-outs, so the retry count is the only difference between
  // the two sets of options.
  std::unique_ptr<zubsdk::LocalBridgeConnectionOptions> more_retries(options->clone());
  more_retries->set_max_retry_count(3);

  // Clears the bridge's list first, so the number returned is one request's first send plus its
  // resends.
  auto sends_for_one_request = [&] {
    bridge.clear_requests();
    RequestCallbackRecorder recorder;
    auto request = connection->do_get("/lights", &recorder);
    // An ASSERT would not compile here, because it returns without a value and this lambda returns
    // a count.
    EXPECT_TRUE(recorder.wait_for_count(1));
    return bridge.get_requests().size();
  };

  // The state refuses the options by default. The old budget of 0 then stays in force, and the
  // next request is sent once.
  EXPECT_EQ(connection->set_connection_options(more_retries.get()), zubsdk::RETURN_CODE_NOT_ALLOWED);
  EXPECT_EQ(sends_for_one_request(), 1u);
  state->accept_options = true;
  EXPECT_EQ(connection->set_connection_options(more_retries.get()), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(connection->get_connection_options()->get_max_retry_count(), 3);
  // The accepted budget of 3 applies from the next request on: one send plus three resends.
  EXPECT_EQ(sends_for_one_request(), 4u);
}

TEST_F(BridgeConnectionTest, RoutingAnswersWithoutAStateTable) {
  // Built without states, which shows the order of the checks in connect: a missing bridge is
  // reported first, a missing state only once a bridge is linked.
  TestBridgeConnection empty(options.get(), false);
  FakeBridgeModel unused;
  EXPECT_EQ(empty.connect(), zubsdk::RETURN_CODE_CONNECTION_NOT_LINKED_TO_BRIDGE);
  empty.link_bridge(reinterpret_cast<zubsdk::IBridge*>(&unused));  // only compared, never called
  EXPECT_EQ(empty.connect(), zubsdk::RETURN_CODE_NOT_ALLOWED);
  EXPECT_FALSE(empty.get_is_connected());
  EXPECT_EQ(empty.set_connection_options(options.get()), zubsdk::RETURN_CODE_NOT_ALLOWED);

  auto connection = make_connection();
  connection->link_bridge(reinterpret_cast<zubsdk::IBridge*>(&unused));
  // With a state present, connect returns whatever that state answers.
  connection->stub(IBridgeConnection::DISCONNECTED)->connect_answer = zubsdk::RETURN_CODE_BUSY;
  EXPECT_EQ(connection->connect(), zubsdk::RETURN_CODE_BUSY);
  connection->go_to_state(IBridgeConnection::AUTHENTICATED);
  EXPECT_TRUE(connection->get_is_connected());
  EXPECT_TRUE(connection->get_is_authenticated());
  // A change of state deactivates the state it leaves and activates the one it enters, once each.
  EXPECT_EQ(connection->stub(IBridgeConnection::DISCONNECTED)->deactivate_calls.load(), 1);
  EXPECT_EQ(connection->stub(IBridgeConnection::AUTHENTICATED)->activate_calls.load(), 1);
  connection->disconnect();
  EXPECT_EQ(connection->stub(IBridgeConnection::AUTHENTICATED)->disconnect_calls.load(), 1);

  zubsdk::LocalBridgeConnectionOptions invalid(nullptr, "app", "device");
  TestBridgeConnection invalid_connection(&invalid);
  invalid_connection.link_bridge(reinterpret_cast<zubsdk::IBridge*>(&unused));
  EXPECT_EQ(invalid_connection.connect(), zubsdk::RETURN_CODE_INVALID_CONNECTION_OPTIONS);
  // Options without an address are turned down before the state is asked, so its connect is not
  // called.
  EXPECT_EQ(invalid_connection.stub(IBridgeConnection::DISCONNECTED)->connect_calls.load(), 0);
}

TEST_F(BridgeConnectionTest, WaitForState) {
  auto connection = make_connection();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(connection->wait_for_state(IBridgeConnection::AUTHENTICATED, 200), zubsdk::RETURN_CODE_REQUEST_TIMED_OUT);
  // The time-out is in milliseconds, and the wait must not give up early.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));

  std::atomic<int> answer{1};
  Gate waiting;
  std::thread waiter([&] {
    waiting.open();
    answer = connection->wait_for_state(IBridgeConnection::CONNECTING, 20000);
  });
  // The gate shows only that the thread is running, not that it is already waiting. The change of
  // state may come first, and the wait has to succeed either way.
  waiting.wait();
  connection->go_to_state(IBridgeConnection::CONNECTING);
  waiter.join();
  EXPECT_EQ(answer.load(), zubsdk::RETURN_CODE_SUCCESS);

  std::thread torn([&] { answer = connection->wait_for_state(IBridgeConnection::AUTHENTICATED, 20000); });
  // Tearing down the states must end the wait with an error at once instead of letting it run its
  // 20 seconds. It may also happen before the wait begins, with the same result.
  connection->tear_down_states();
  torn.join();
  EXPECT_EQ(answer.load(), zubsdk::RETURN_CODE_ERROR);
}

TEST_F(BridgeConnectionTest, EventsReachEveryListenerErrorsOnlyTheCallback) {
  auto connection = make_connection();
  ConnectionEventRecorder listener;
  ConnectionEventRecorder callback;
  connection->add_bridge_connection_listener(&listener);
  connection->set_bridge_connection_callback(&callback);
  connection->send_connection_event(zubsdk::CONNECTION_EVENT_CONNECTED);
  LogCapture log;
  // One call does three things: it logs the reason, asks the current state to disconnect and
  // reports the error to the callback.
  connection->fatal_disconnect(zubsdk::RETURN_CODE_RESPONSE_CORRUPT, "corrupt answer");
  ASSERT_TRUE(listener.wait_for_count(1));
  ASSERT_TRUE(callback.wait_for_count(2));
  EXPECT_EQ(log.count_containing("BridgeConnection: Fatal disconnect - corrupt answer"), 1u);
  EXPECT_EQ(connection->current_stub()->disconnect_calls.load(), 1);
  connection.reset();  // waits for the listener calls
  // The count is final only now that the connection is gone; an error wrongly sent to the listener
  // would have arrived by this point.
  ASSERT_EQ(listener.count(), 1u);
  EXPECT_EQ(listener.events()[0].value.event, zubsdk::CONNECTION_EVENT_CONNECTED);
  const auto calls = callback.events();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].value.event, zubsdk::CONNECTION_EVENT_CONNECTED);
  EXPECT_TRUE(calls[1].value.is_error);
  EXPECT_EQ(calls[1].value.errors, std::vector<std::string>{"corrupt answer"});
}

// A listener that removes itself from inside its own call.
class SelfRemovingListener : public ConnectionEventRecorder {
 public:
  // The connection is only borrowed and has to be alive whenever an event is delivered.
  explicit SelfRemovingListener(TestBridgeConnection* connection) : _connection(connection) {}
  void on_connection_event(zubsdk::IBridgeConnection* connection, zubsdk::ConnectionEvent event) override {
    // The removal must not wait for the call it is made from, or it would wait for itself. It
    // comes before the recording, so a test that sees the event knows that the removal has
    // returned.
    _connection->remove_bridge_connection_listener(this);
    ConnectionEventRecorder::on_connection_event(connection, event);
  }

 private:
  TestBridgeConnection* _connection;
};

TEST_F(BridgeConnectionTest, ListenerRemovedDuringItsCall) {
  auto connection = make_connection();
  auto self_removing = std::make_unique<SelfRemovingListener>(connection.get());
  ConnectionEventRecorder other;
  connection->add_bridge_connection_listener(self_removing.get());
  connection->add_bridge_connection_listener(&other);
  connection->send_connection_event(zubsdk::CONNECTION_EVENT_CONNECTED);
  ASSERT_TRUE(self_removing->wait_for_count(1));
  // Removed by another thread while possibly still in its call: returns once
  // it has left it, so it may be deleted right after.
  connection->remove_bridge_connection_listener(self_removing.get());
  self_removing.reset();
  // Only the other listener may get this one. A call to the removed listener would now touch a
  // deleted object.
  connection->send_connection_event(zubsdk::CONNECTION_EVENT_DISCONNECTED);
  ASSERT_TRUE(other.wait_for_count(2));
}

TEST_F(BridgeConnectionTest, RequestsOutliveTheirConnection) {
  // The delay keeps requests unanswered long enough for the connection to be destroyed around
  // them.
  bridge.set_delay(std::chrono::milliseconds(20));
  constexpr int REQUESTS = 16;
  for (int round = 0; round < 3; ++round) {
    auto connection = make_connection();
    RequestCallbackRecorder recorder;
    std::vector<std::unique_ptr<zubsdk_lib::HttpRequest>> requests;
    for (int i = 0; i < REQUESTS; ++i) requests.push_back(connection->do_get("/lights", &recorder));
    // One arrival is enough: the other requests may still be queued or on their way, and
    // destruction has to cope with both.
    ASSERT_TRUE(bridge.wait_for_requests(1));
    connection.reset();  // waits for every request in flight to answer
    // No wait is needed, and the number is exact: each of the 16 requests has called back once by
    // the time the reset returns.
    EXPECT_EQ(recorder.count(), static_cast<size_t>(REQUESTS));
    requests.clear();  // after their connection and executor are gone
    // Otherwise the wait for the first arrival would be met in the next round by requests of this
    // one.
    bridge.clear_requests();
  }
}

}  // namespace
}  // namespace zub_test
