/*
 * Runs a task that performs one GET against a scripted HTTP client and checks what it keeps, how
 * its options reach the request and how it ends early. Run takes a callback that fires on
 * completion; error and response are read from the task after that. Held answers keep the GET in
 * progress while a test stops or destroys the task.
 */
#include "support/network/http/HttpRequestTask.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>

#include "test_support/http/TestHttpClient.h"

namespace zubsdk_lib {
namespace {

using zub_test::TestHttpAnswer;
using zub_test::TestHttpClient;

const char REQUEST_TASK_URL[] = "http://192.0.2.50/api/config";

class HttpRequestTaskTest : public ::testing::Test {
 protected:
  void SetUp() override { client.reset(); }
  TestHttpClient& client = TestHttpClient::install();
};

TEST_F(HttpRequestTaskTest, SuccessfulGetKeepsStatusAndBodyButNoHeaders) {
  client.set_answer(REQUEST_TASK_URL, TestHttpAnswer::ok(200, "{\"name\":\"b\"}", {{"Content-Type", "application/json"}}));
  auto task = std::make_shared<HttpRequestTask>(REQUEST_TASK_URL);
  std::promise<void> finished;
  ASSERT_TRUE(task->run([&finished](Task*) { finished.set_value(); }));
  // The task finishes asynchronously, so error and response are read only after the callback has
  // fired.
  finished.get_future().wait();

  ASSERT_NE(task->get_error(), nullptr);
  EXPECT_EQ(task->get_error()->get_code(), HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  ASSERT_NE(task->get_response(), nullptr);
  EXPECT_EQ(task->get_response()->get_status_code(), 200u);
  EXPECT_STREQ(task->get_response()->get_body(), "{\"name\":\"b\"}");
  // The answer did carry this header, but the task's response does not pass it on; a lookup yields
  // an empty string, not null.
  EXPECT_STREQ(task->get_response()->get_header_field_value("Content-Type"), "");
  EXPECT_EQ(client.get_requests().at(0).method, "GET");
}

TEST_F(HttpRequestTaskTest, StopDuringTheGetLeavesCanceledAndDone) {
  client.set_answer(REQUEST_TASK_URL, TestHttpAnswer::ok().hold());
  auto task = std::make_shared<HttpRequestTask>(REQUEST_TASK_URL);
  std::atomic<int> callbacks{0};
  task->run([&callbacks](Task*) { ++callbacks; });
  ASSERT_TRUE(client.wait_for_held(1));
  // Stop returns with the task finished and its callback already run, so the checks below need no
  // wait, and the held answer is never released.
  task->stop();
  EXPECT_TRUE(task->is_done());
  ASSERT_NE(task->get_error(), nullptr);
  EXPECT_EQ(task->get_error()->get_code(), HttpRequestError::HTTP_REQUEST_ERROR_CANCELED);
  EXPECT_EQ(callbacks.load(), 1);
}

TEST_F(HttpRequestTaskTest, TimeOutsAndProxyComeFromTheOptions) {
  HttpRequestTask::Options with_proxy;
  with_proxy.connect_timeout = 3;
  with_proxy.receive_timeout = 4;
  with_proxy.request_timeout = 5;
  with_proxy.use_proxy = true;
  with_proxy.proxy_address = "192.0.2.99";
  with_proxy.proxy_port = 8080;
  // The copy keeps the proxy address and port and clears only the switch, which shows that the
  // switch alone decides whether they are used.
  HttpRequestTask::Options proxy_off = with_proxy;
  proxy_off.use_proxy = false;

  struct Case {
    const HttpRequestTask::Options* options;
    int32_t connect, receive, request;
    const char* proxy;
  };
  // Without options the task falls back to 15 for connecting, 30 for receiving and 0 for the whole
  // request.
  const Case cases[] = {
      {nullptr, 15, 30, 0, ""},
      {&with_proxy, 3, 4, 5, "192.0.2.99"},
      {&proxy_off, 3, 4, 5, ""},
  };
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
    auto task = std::make_shared<HttpRequestTask>(REQUEST_TASK_URL, cases[i].options);
    std::promise<void> finished;
    task->run([&finished](Task*) { finished.set_value(); });
    finished.get_future().wait();
    // Each task sends one request and finishes before the next begins, so the record at index i
    // belongs to case i.
    const auto recorded = client.get_requests().at(i);
    EXPECT_EQ(recorded.connect_timeout, cases[i].connect) << i;
    EXPECT_EQ(recorded.receive_timeout, cases[i].receive) << i;
    EXPECT_EQ(recorded.request_timeout, cases[i].request) << i;
    EXPECT_EQ(recorded.proxy_address, cases[i].proxy) << i;
  }
}

TEST_F(HttpRequestTaskTest, DestroyingARunningTaskCompletesItOnceAndFreesTheTransfer) {
  client.set_answer(REQUEST_TASK_URL, TestHttpAnswer::ok().hold());
  // The counter lives outside the block because the callback still writes to it while the task is
  // being destroyed.
  std::atomic<int> callbacks{0};
  {
    auto task = std::make_shared<HttpRequestTask>(REQUEST_TASK_URL);
    task->run([&callbacks](Task*) { ++callbacks; });
    ASSERT_TRUE(client.wait_for_held(1));
  }
  // Leaving the block dropped the test's reference to the task. Its destruction ended the held
  // GET, so the callback has run once without release_held.
  EXPECT_EQ(callbacks.load(), 1);
  EXPECT_EQ(client.get_open_transfers(), 0u);
}

}  // namespace
}  // namespace zubsdk_lib
