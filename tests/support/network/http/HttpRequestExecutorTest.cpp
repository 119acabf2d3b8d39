/*
 * Drives the executor against a scripted HTTP client and checks how often a request is sent, what
 * its callback receives and when stop returns. A test scripts answers per URL, adds a request,
 * waits on a recorder for the completion and then usually calls stop, after which the counts are
 * final. Held answers and a start hook freeze an exchange at a known point, so that stopping,
 * canceling and destroying can be tried while it is in progress. The executor works on requests
 * through plain pointers, so a request has to outlive its exchange or end it by its own cancel or
 * destruction.
 */
#include "support/network/http/HttpRequestExecutor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

#include "support/logging/Log.h"
#include "support/network/http/HttpRequest.h"
#include "test_support/http/HttpCompletionRecorder.h"
#include "test_support/http/TestHttpClient.h"

namespace zubsdk_lib {
namespace {

using zub_test::HttpCompletionRecorder;
using zub_test::TestHttpAnswer;
using zub_test::TestHttpClient;
using Code = HttpRequestError::ErrorCode;

const char REQUEST_EXECUTOR_URL[] = "http://192.0.2.30/api/user/lights/1/state";

// An executor callback that records into a HttpCompletionRecorder; like the
// recorder's own callbacks, it may run after the recorder is gone.
HttpRequestExecutor::Callback recording(HttpCompletionRecorder& done) {
  // The lambda owns a copy of the recorder's callback and no reference to the recorder itself,
  // which is what lets it run late. The request info is dropped, so tests that need it write their
  // own callback.
  return [record = done.callback()](const HttpRequestError& error, const IHttpResponse& response,
                                    std::shared_ptr<IRequestInfo>) { record(error, response); };
}

// The client member is initialized before SetUp runs, so it is already installed when reset clears
// what an earlier test left in it.
class HttpRequestExecutorTest : public ::testing::Test {
 protected:
  void SetUp() override { client.reset(); }
  TestHttpClient& client = TestHttpClient::install();
};

// Only failures of the transport use up retries. An HTTP status such as 503 is a completed
// exchange and is delivered at once, and a cancellation ends the request even with retries left.
TEST_F(HttpRequestExecutorTest, TransportFailuresAreRetriedWhileRetriesAreLeft) {
  const TestHttpAnswer unresolved = TestHttpAnswer::failure(HttpRequestError::HTTP_REQUEST_ERROR_HOST_NOT_RESOLVED);
  const TestHttpAnswer refused = TestHttpAnswer::failure(HttpRequestError::HTTP_REQUEST_ERROR_CONNECT_FAILED);
  const TestHttpAnswer canceled = TestHttpAnswer::failure(HttpRequestError::HTTP_REQUEST_ERROR_CANCELED);
  struct Case {
    int32_t max_retries;
    std::vector<TestHttpAnswer> answers;  // the last one repeats
    size_t expected_sends;
    Code expected_code;
    uint32_t expected_status;
  };
  // The number of sends is at most max_retries plus one. With 3 retries, refused and unresolved
  // are followed by the 200, which makes 3 sends; with 1 retry, the two refusals use up both sends
  // and the 200 is never reached.
  const Case cases[] = {
      {2, {unresolved}, 3, HttpRequestError::HTTP_REQUEST_ERROR_HOST_NOT_RESOLVED, 0},
      {0, {unresolved}, 1, HttpRequestError::HTTP_REQUEST_ERROR_HOST_NOT_RESOLVED, 0},
      {2, {TestHttpAnswer::ok(503, "busy")}, 1, HttpRequestError::HTTP_REQUEST_ERROR_NONE, 503},
      {3, {refused, unresolved, TestHttpAnswer::ok(200)}, 3, HttpRequestError::HTTP_REQUEST_ERROR_NONE, 200},
      {1, {refused, refused, TestHttpAnswer::ok(200)}, 2, HttpRequestError::HTTP_REQUEST_ERROR_CONNECT_FAILED, 0},
      {3, {canceled}, 1, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED, 0},
  };
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
    const Case& c = cases[i];
    // The index makes each URL unique, for example one ending in state0, so that count_requests
    // sees the sends of this case alone.
    const std::string url = REQUEST_EXECUTOR_URL + std::to_string(i);
    // All answers but the last are queued for one use each, and the last becomes the standing
    // answer. A case with a single answer therefore queues nothing.
    client.queue_answers(url, std::vector<TestHttpAnswer>(c.answers.begin(), c.answers.end() - 1));
    client.set_answer(url, c.answers.back());

    HttpRequestExecutor executor(c.max_retries);
    HttpRequest request(url, 1, 1, 1);
    HttpCompletionRecorder done;
    executor.add(&request, HttpRequestExecutor::REQUEST_TYPE_PUT, recording(done), "/lights/1/state", "{}", nullptr);
    ASSERT_TRUE(done.wait_for(1));
    // Waiting for one completion does not rule out a second one. After stop no exchange is left,
    // so the size check below would notice a duplicate.
    executor.stop();

    EXPECT_EQ(done.size(), 1u) << "case " << i;
    EXPECT_EQ(done.at(0).code, c.expected_code) << "case " << i;
    EXPECT_EQ(done.at(0).status, c.expected_status) << "case " << i;
    EXPECT_EQ(client.count_requests(url), c.expected_sends) << "case " << i;
  }
  // The client records in order of sending, so entry 0 is the first send of the first case.
  const auto requests = client.get_requests();
  EXPECT_EQ(requests.at(0).method, "PUT");
  EXPECT_EQ(requests.at(0).body, "{}");
}

TEST_F(HttpRequestExecutorTest, EachRequestTypeSendsItsMethod) {
  const std::pair<HttpRequestExecutor::RequestType, const char*> cases[] = {
      {HttpRequestExecutor::REQUEST_TYPE_GET, "GET"},
      {HttpRequestExecutor::REQUEST_TYPE_PUT, "PUT"},
      {HttpRequestExecutor::REQUEST_TYPE_POST, "POST"},
      {HttpRequestExecutor::REQUEST_TYPE_DELETE, "DELETE"},
  };
  HttpRequestExecutor executor(0);
  HttpRequest request(REQUEST_EXECUTOR_URL, 1, 1, 1);
  HttpCompletionRecorder done;
  size_t count = 0;
  for (const auto& c : cases) {
    executor.add(&request, c.first, recording(done), "/x", nullptr, nullptr);
    ASSERT_TRUE(done.wait_for(++count));
    // The same request object is used for each method, so stop has to see the previous exchange
    // finished before the request is added again. The start then takes the executor out of its
    // stopped state for the next round.
    executor.stop();
    executor.start();
    EXPECT_EQ(client.get_requests().back().method, c.second);
    // The null body passed to add arrives as an empty one, for PUT and POST too.
    EXPECT_EQ(client.get_requests().back().body, "");
  }
}

// There is nothing to wait for here, so a stop that waited for a completion would hang the test.
// The second stop shows that repeating it is harmless, and start may follow.
TEST_F(HttpRequestExecutorTest, StopWithAnEmptyRegistryReturnsAtOnce) {
  HttpRequestExecutor executor(1);
  executor.stop();
  executor.stop();
  executor.start();
  SUCCEED();
}

TEST_F(HttpRequestExecutorTest, StoppedExecutorNeverRetriesButStillDelivers) {
  const std::string failing = std::string(REQUEST_EXECUTOR_URL) + "/failing";
  client.set_answer(failing, TestHttpAnswer::failure(HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT));
  client.set_answer(REQUEST_EXECUTOR_URL, TestHttpAnswer::ok(200, "ok"));
  HttpRequestExecutor executor(5);
  // Stopping comes before the adds, so both requests are accepted by an executor that is already
  // stopped. The five retries must then stay unused: the failing URL is sent to once.
  executor.stop();

  HttpRequest failing_request(failing, 1, 1, 1);
  HttpRequest good_request(REQUEST_EXECUTOR_URL, 1, 1, 1);
  HttpCompletionRecorder failed;
  HttpCompletionRecorder succeeded;
  executor.add(&failing_request, HttpRequestExecutor::REQUEST_TYPE_GET, recording(failed), "/f", nullptr, nullptr);
  executor.add(&good_request, HttpRequestExecutor::REQUEST_TYPE_GET, recording(succeeded), "/g", nullptr, nullptr);
  executor.stop();  // returns once both have completed

  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed.at(0).code, HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT);  // the real code
  EXPECT_EQ(client.count_requests(failing), 1u);
  ASSERT_EQ(succeeded.size(), 1u);
  EXPECT_EQ(succeeded.at(0).body, "ok");
}

TEST_F(HttpRequestExecutorTest, TheDebugLogShowsNoSecretOfAPath) {
  const std::string token_path = "/oauth2/token?grant_type=authorization_code&code=c0deSecret";
  const std::string user_path = "/api/s3cr3tUser/lights";
  HttpRequestExecutor executor(0);
  HttpRequest token_request("https://portal.example.com" + token_path, 1, 1, 1, true,
                            HTTP_REQUEST_SECURITY_LEVEL_HIGH);
  HttpRequest bridge_request(std::string("http://192.0.2.31") + user_path, 1, 1, 1);

  // The level has to be debug before the output is captured, because the lines searched for below
  // are debug lines. The log object is shared by the whole process, hence the return to the info
  // level afterwards.
  log::log.set_console_log(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_ALL);
  testing::internal::CaptureStdout();
  // Without callbacks, so the warning line with the path is written too.
  executor.add(&token_request, HttpRequestExecutor::REQUEST_TYPE_POST, nullptr, token_path.c_str(), nullptr, nullptr);
  executor.add(&bridge_request, HttpRequestExecutor::REQUEST_TYPE_GET, nullptr, user_path.c_str(), nullptr, nullptr);
  executor.stop();  // both exchanges have been handled
  const std::string printed = testing::internal::GetCapturedStdout();
  log::log.set_console_log(log::LOG_LEVEL_INFO, log::LOG_COMPONENT_ALL);

  // The two paths hide their secrets differently: the token path is looked up without its query,
  // which carries the code, while the bridge path keeps its shape and has the user name replaced
  // by asterisks.
  EXPECT_NE(printed.find("HttpRequestExecutor: handle_response /oauth2/token"), std::string::npos) << printed;
  EXPECT_NE(printed.find("HttpRequestExecutor: handle_response /api/***/lights"), std::string::npos) << printed;
  for (const char* secret : {"c0deSecret", "s3cr3tUser"}) {
    EXPECT_EQ(printed.find(secret), std::string::npos) << secret << " in " << printed;
  }
}

TEST_F(HttpRequestExecutorTest, StopWaitsForTheExchangeInProgress) {
  // A held answer is kept back until release_held, which keeps the exchange in progress for as
  // long as the test wants.
  client.set_answer(REQUEST_EXECUTOR_URL, TestHttpAnswer::ok(200, "late").hold());
  HttpRequestExecutor executor(0);
  HttpRequest request(REQUEST_EXECUTOR_URL, 1, 1, 1);
  HttpCompletionRecorder done;
  executor.add(&request, HttpRequestExecutor::REQUEST_TYPE_GET, recording(done), "/x", nullptr, nullptr);
  ASSERT_TRUE(client.wait_for_held(1));

  // Stop blocks until the exchange ends, so it runs on a thread of its own; called here directly,
  // it would never let the test reach release_held.
  auto stopped = std::async(std::launch::async, [&executor] { executor.stop(); });
  // The timeout is the expected result: after 50 ms stop must still be waiting.
  EXPECT_EQ(stopped.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  client.release_held();
  stopped.get();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done.at(0).code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
}

TEST_F(HttpRequestExecutorTest, OwnerRetryFromTheCallbackSendsAgainAndUnregistersOnce) {
  // The 500 is a completed exchange, which the executor does not retry by itself. The second send
  // therefore comes from the callback alone.
  client.queue_answers(REQUEST_EXECUTOR_URL, {TestHttpAnswer::ok(500, "first")});
  client.set_answer(REQUEST_EXECUTOR_URL, TestHttpAnswer::ok(200, "second"));
  HttpRequestExecutor executor(3);
  // Declared before the request: its destruction may still run the callback.
  HttpCompletionRecorder done;
  std::vector<int32_t> countdowns;  // written only by the callback, one completion at a time
  HttpRequest request(REQUEST_EXECUTOR_URL, 1, 1, 1);
  executor.add(
      &request, HttpRequestExecutor::REQUEST_TYPE_GET,
      [&](const HttpRequestError& error, const IHttpResponse& response, std::shared_ptr<IRequestInfo> info) {
        countdowns.push_back(info->retry_countdown());
        // Adding the info again from inside its own callback reuses the registered request and
        // takes one from its countdown, so the callback sees 3 on the first completion and 2 on
        // the second.
        if (response.get_status_code() == 500) executor.add(info);
        done.record(error, response);
      },
      "/x", nullptr, nullptr);
  ASSERT_TRUE(done.wait_for(2));
  executor.stop();  // the second completion left no registration behind
  EXPECT_EQ(done.at(1).body, "second");
  EXPECT_EQ(countdowns, (std::vector<int32_t>{3, 2}));
  EXPECT_EQ(client.count_requests(REQUEST_EXECUTOR_URL), 2u);
}

TEST_F(HttpRequestExecutorTest, CancelOfAQueuedRequestWaitsForItsExchangeAndLeaksNothing) {
  const std::string blocker_url = std::string(REQUEST_EXECUTOR_URL) + "/blocker";
  // The first request holds the single worker inside start_request, so the
  // second stays queued until the test lets go.
  std::promise<void> worker_blocked;
  std::promise<void> release_worker;
  std::shared_future<void> released = release_worker.get_future().share();
  // The hook runs on the worker for each transfer started, and the URL check lets all but the
  // blocker pass. The promise can be set only once, so the blocker must not be sent twice, which
  // holds with zero retries.
  client.set_start_hook([&, released](const HttpRequestParams& params) {
    if (params.url == blocker_url) {
      worker_blocked.set_value();
      released.wait();
    }
  });

  HttpRequestExecutor executor(0);
  HttpRequest blocker(blocker_url, 1, 1, 1);
  auto queued = std::make_unique<HttpRequest>(REQUEST_EXECUTOR_URL, 1, 1, 1);
  HttpCompletionRecorder blocker_done;
  HttpCompletionRecorder queued_done;
  executor.add(&blocker, HttpRequestExecutor::REQUEST_TYPE_GET, recording(blocker_done), "/b", nullptr, nullptr);
  // Only when the hook has reported in is the worker known to be busy; adding the second request
  // earlier would not prove that it was queued.
  worker_blocked.get_future().wait();
  executor.add(queued.get(), HttpRequestExecutor::REQUEST_TYPE_GET, recording(queued_done), "/q", nullptr, nullptr);

  // The destructor waits for the queued exchange, which cannot run until the worker is released,
  // so it needs another thread. On the test's own thread it would deadlock.
  auto destroyed = std::async(std::launch::async, [&queued] { queued.reset(); });
  EXPECT_EQ(destroyed.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  release_worker.set_value();
  destroyed.get();

  // The queued exchange still ran, and its callback came before the
  // destruction finished; its transfer was given back.
  EXPECT_EQ(queued_done.size(), 1u);
  EXPECT_EQ(client.count_requests(REQUEST_EXECUTOR_URL), 1u);
  ASSERT_TRUE(blocker_done.wait_for(1));
  executor.stop();
  // The blocker is still alive at this point, so its transfer has to be given back through cancel
  // before the open ones are counted.
  blocker.cancel();
  EXPECT_EQ(client.get_open_transfers(), 0u);
}

TEST_F(HttpRequestExecutorTest, CancelAbortsTheTransferInProgressWithoutRetry) {
  client.set_answer(REQUEST_EXECUTOR_URL, TestHttpAnswer::ok().hold());
  HttpRequestExecutor executor(3);
  HttpRequest request(REQUEST_EXECUTOR_URL, 1, 1, 1);
  HttpCompletionRecorder done;
  executor.add(&request, HttpRequestExecutor::REQUEST_TYPE_GET, recording(done), "/x", nullptr, nullptr);
  ASSERT_TRUE(client.wait_for_held(1));
  // Cancel returns after the completion has been delivered, which is why the size is checked next
  // without a wait. The three retries stay unspent, as the single send shows.
  request.cancel();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done.at(0).code, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED);
  executor.stop();
  EXPECT_EQ(client.count_requests(REQUEST_EXECUTOR_URL), 1u);
}

// As in a test that gives up on a failed wait: its recorder goes first, and
// the request's destruction then cancels the exchange still in flight, whose
// completion records after the recorder is gone.
TEST_F(HttpRequestExecutorTest, ACompletionMayComeAfterItsRecorderIsGone) {
  client.set_answer(REQUEST_EXECUTOR_URL, TestHttpAnswer::ok().hold());
  HttpRequestExecutor executor(0);
  // Held by pointer so that the test can destroy the request at a chosen moment, after the
  // recorder's block has ended.
  auto request = std::make_unique<HttpRequest>(REQUEST_EXECUTOR_URL, 1, 1, 1);
  {
    HttpCompletionRecorder done;
    executor.add(request.get(), HttpRequestExecutor::REQUEST_TYPE_GET, recording(done), "/x", nullptr, nullptr);
    ASSERT_TRUE(client.wait_for_held(1));
  }
  request.reset();  // the canceled completion runs now
  executor.stop();
  EXPECT_EQ(client.get_open_transfers(), 0u);
}

TEST_F(HttpRequestExecutorTest, ManyRequestsFromSeveralThreadsEachCompleteOnce) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 20;
  // Ten failures are shared out among 80 requests in no fixed order. One request may draw three in
  // a row and run out of its two retries, so the test counts completions and does not look at
  // their codes.
  client.queue_answers(REQUEST_EXECUTOR_URL, std::vector<TestHttpAnswer>(
                                10, TestHttpAnswer::failure(HttpRequestError::HTTP_REQUEST_ERROR_CONNECT_FAILED)));
  HttpRequestExecutor executor(2);
  std::vector<std::unique_ptr<HttpRequest>> requests;
  for (int i = 0; i < kThreads * kPerThread; ++i) requests.push_back(std::make_unique<HttpRequest>(REQUEST_EXECUTOR_URL, 1, 1, 1));
  HttpCompletionRecorder done;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        // Each thread uses its own slice of the vector, thread 2 for example the entries 40 to 59,
        // and the vector does not change while the threads run. No request is added twice and no
        // lock is needed.
        executor.add(requests[t * kPerThread + i].get(), HttpRequestExecutor::REQUEST_TYPE_GET, recording(done),
                     "/x", nullptr, nullptr);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  ASSERT_TRUE(done.wait_for(kThreads * kPerThread));
  executor.stop();
  EXPECT_EQ(done.size(), static_cast<size_t>(kThreads * kPerThread));
  // Destroying the requests comes before the count, so that transfers they still hold are given
  // back first.
  requests.clear();
  EXPECT_EQ(client.get_open_transfers(), 0u);
}

}  // namespace
}  // namespace zubsdk_lib
