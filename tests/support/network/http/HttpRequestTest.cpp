/*
 * Drives HttpRequest against a recording test client and checks what a started transfer carries
 * and how its completion comes back. The transfer tests prepare answers on the client, start a
 * request with a recorder's callback, wait for the expected number of completions, and only then
 * read what was recorded. Tests that need a transfer under way use a held answer and wait until
 * the client holds it before they act. One installed client serves the tests, so recorded requests
 * and prepared answers are shared state that the fixture clears.
 */
#include "support/network/http/HttpRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "support/logging/Log.h"
#include "test_support/http/HttpCompletionRecorder.h"
#include "test_support/http/TestHttpClient.h"

namespace zubsdk_lib {
namespace {

using zub_test::HttpCompletionRecorder;
using zub_test::TestHttpAnswer;
using zub_test::TestHttpClient;

const char HTTP_REQUEST_URL[] = "http://192.0.2.10/api/user/lights";

class HttpRequestTest : public ::testing::Test {
 protected:
  // An installed client is not replaced by a later one (see ASecondClientIsRefused), so its state
  // must be cleared here: tests read recorded requests from index 0 and would otherwise meet those
  // of an earlier test.
  void SetUp() override { client.reset(); }
  TestHttpClient& client = TestHttpClient::install();
};

TEST_F(HttpRequestTest, VerbsSendTheirMethodAndBody) {
  struct Case {
    const char* method;
    std::function<int32_t(HttpRequest&, HttpRequestCallback)> verb;
    const char* body;
  };
  const Case cases[] = {
      {"GET", [](HttpRequest& r, HttpRequestCallback c) { return r.do_get(c); }, ""},
      {"DELETE", [](HttpRequest& r, HttpRequestCallback c) { return r.do_delete(c); }, ""},
      {"PUT", [](HttpRequest& r, HttpRequestCallback c) { return r.do_put("", c); }, ""},
      {"PUT", [](HttpRequest& r, HttpRequestCallback c) { return r.do_put("{\"on\":true}", c); }, "{\"on\":true}"},
      {"POST", [](HttpRequest& r, HttpRequestCallback c) { return r.do_post("{}", nullptr, c); }, "{}"},
  };
  // The client keeps the requests of all cases, so the index runs on across them: the PUT with a
  // body, the fourth case, is read at index 3.
  size_t index = 0;
  for (const auto& c : cases) {
    HttpRequest request(HTTP_REQUEST_URL, 8, 9, 10);
    HttpCompletionRecorder done;
    EXPECT_EQ(c.verb(request, done.callback()), 0);
    // The request is recorded by the time its completion has come, and a fatal failure here keeps
    // the lookup below from reading a missing entry.
    ASSERT_TRUE(done.wait_for(1));
    const auto recorded = client.get_requests().at(index++);
    EXPECT_EQ(recorded.method, c.method);
    EXPECT_EQ(recorded.body, c.body) << c.method;
    EXPECT_FALSE(recorded.has_file);
  }
}

TEST_F(HttpRequestTest, TransferCarriesTheRequestFieldsAsTheyWereAtItsStart) {
  // The three time-outs differ so that a mix-up shows: 8 must arrive as the connect, 9 as the
  // receive and 10 as the whole request's time-out.
  HttpRequest request(HTTP_REQUEST_URL, 8, 9, 10, true, HTTP_REQUEST_SECURITY_LEVEL_HIGH);
  request.set_proxy("192.0.2.99", 3128);
  request.add_header_field("X-Case", "one");
  request.add_header_field("x-case", "two");
  request.set_bearer_auth_header("tok");
  HttpCompletionRecorder done;
  request.do_get(done.callback());
  // Both changes come after do_get, so the transfer must show neither, however late it runs: it
  // works on the fields as they were when it started.
  request.add_header_field("X-Later", "not sent");
  request.set_url("http://192.0.2.11/");
  ASSERT_TRUE(done.wait_for(1));

  const auto recorded = client.get_requests().at(0);
  EXPECT_EQ(recorded.url, HTTP_REQUEST_URL);
  EXPECT_EQ(recorded.connect_timeout, 8);
  EXPECT_EQ(recorded.receive_timeout, 9);
  EXPECT_EQ(recorded.request_timeout, 10);
  EXPECT_EQ(recorded.proxy_address, "192.0.2.99");
  EXPECT_EQ(recorded.proxy_port, 3128);
  EXPECT_EQ(recorded.security_level, HTTP_REQUEST_SECURITY_LEVEL_HIGH);
  // Request header names are case-sensitive.
  EXPECT_EQ(recorded.header_fields.at("X-Case"), "one");
  EXPECT_EQ(recorded.header_fields.at("x-case"), "two");
  EXPECT_EQ(recorded.header_fields.at("Authorization"), "Bearer tok");
  EXPECT_EQ(recorded.header_fields.count("X-Later"), 0u);
  // "X-CASE" matches neither stored spelling exactly, and an absent field reads as empty.
  EXPECT_EQ(request.get_header_field_value("X-CASE"), "");
}

TEST_F(HttpRequestTest, ContentTypeIsJsonUntilAFileIsPostedAndStaysSoUntilSetAgain) {
  HttpRequest request(HTTP_REQUEST_URL, 1, 1, 1);
  EXPECT_EQ(request.get_content_type(), "application/json");
  // The length is given because the data holds a NUL byte: 2 + 1 + 5 = 8 bytes. Without it the
  // string would end after "fw".
  File file(std::string("fw\0bytes", 8));
  HttpCompletionRecorder done;
  request.do_post("", &file, done.callback());
  ASSERT_TRUE(done.wait_for(1));
  // The same request is sent again without a file, yet keeps the multipart type that the file post
  // set; only set_content_type changes it. The recorder counts on, hence the wait for 2.
  request.do_get(done.callback());
  ASSERT_TRUE(done.wait_for(2));
  request.set_content_type("text/plain");
  request.do_get(done.callback());
  ASSERT_TRUE(done.wait_for(3));

  const auto requests = client.get_requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_TRUE(requests[0].has_file);
  EXPECT_EQ(requests[0].file_data, std::string("fw\0bytes", 8));
  EXPECT_EQ(requests[0].header_fields.at("Content-Type"), "multipart/form-data");
  EXPECT_EQ(requests[1].header_fields.at("Content-Type"), "multipart/form-data");
  EXPECT_EQ(requests[2].header_fields.at("Content-Type"), "text/plain");
}

TEST_F(HttpRequestTest, CompletionReceivesTheAnswerOrTheTransportError) {
  const std::string failing = "http://192.0.2.12/";
  client.set_answer(HTTP_REQUEST_URL, TestHttpAnswer::ok(503, "busy", {{"content-type", "text/plain"}}));
  client.set_answer(failing, TestHttpAnswer::failure(HttpRequestError::HTTP_REQUEST_ERROR_HOST_NOT_RESOLVED));

  HttpRequest answered(HTTP_REQUEST_URL, 1, 1, 1);
  HttpRequest unresolved(failing, 1, 1, 1);
  // Each request has its own recorder, since the two completions may come in either order.
  HttpCompletionRecorder answer;
  HttpCompletionRecorder failure;
  answered.do_get(answer.callback());
  unresolved.do_get(failure.callback());
  ASSERT_TRUE(answer.wait_for(1));
  ASSERT_TRUE(failure.wait_for(1));

  // An HTTP error status is not a transport failure.
  EXPECT_EQ(answer.at(0).code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  EXPECT_EQ(answer.at(0).status, 503u);
  EXPECT_EQ(answer.at(0).body, "busy");
  EXPECT_EQ(answer.at(0).content_type, "text/plain");
  EXPECT_EQ(failure.at(0).code, HttpRequestError::HTTP_REQUEST_ERROR_HOST_NOT_RESOLVED);
  // No answer arrived, so the response given with the error keeps status 0.
  EXPECT_EQ(failure.at(0).status, 0u);
}

TEST_F(HttpRequestTest, TheDebugLogShowsNoSecretOfATokenCall) {
  // The secrets travel three ways: one in the URL's query, one in the posted body and one in the
  // answer's body. None may reach the log.
  const std::string token_url = "https://portal.example.com/oauth2/token?grant_type=authorization_code&code=c0deSecret";
  client.set_answer(token_url, TestHttpAnswer::ok(200, "{\"access_token\":\"t0kenSecret\"}"));
  HttpRequest request(token_url, 1, 1, 1, true, HTTP_REQUEST_SECURITY_LEVEL_HIGH);
  HttpCompletionRecorder done;

  // At a higher log level nothing might be printed, and the searches for the secrets would pass
  // without proving anything.
  log::log.set_console_log(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_ALL);
  testing::internal::CaptureStdout();
  request.do_post("refresh_token=r3freshSecret", nullptr, done.callback());
  // The result is asserted only after the capture has ended and the log level is back, because a
  // failing ASSERT leaves the test at once and would skip both.
  const bool completed = done.wait_for(1);  // the answer is logged before the callback runs
  const std::string printed = testing::internal::GetCapturedStdout();
  log::log.set_console_log(log::LOG_LEVEL_INFO, log::LOG_COMPONENT_ALL);

  ASSERT_TRUE(completed);
  // Shows that the URL was logged up to its path, so the searches below run over real output.
  EXPECT_NE(printed.find("HttpRequest: url: https://portal.example.com/oauth2/token"), std::string::npos) << printed;
  for (const char* secret : {"c0deSecret", "r3freshSecret", "t0kenSecret"}) {
    EXPECT_EQ(printed.find(secret), std::string::npos) << secret << " in " << printed;
  }
}

TEST_F(HttpRequestTest, RestartAbortsTheRunningTransferFirst) {
  // The queued answer goes to the first transfer and is held; the second transfer finds the queue
  // empty and gets the set answer, "second".
  client.queue_answers(HTTP_REQUEST_URL, {TestHttpAnswer::ok(200, "first").hold()});
  client.set_answer(HTTP_REQUEST_URL, TestHttpAnswer::ok(200, "second"));
  HttpRequest request(HTTP_REQUEST_URL, 1, 1, 1);
  HttpCompletionRecorder done;
  request.do_get(done.callback());
  ASSERT_TRUE(client.wait_for_held(1));
  request.do_get(done.callback());
  ASSERT_TRUE(done.wait_for(2));
  // The order matters: the old transfer completes as canceled before the new one delivers its
  // answer.
  EXPECT_EQ(done.at(0).code, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED);
  EXPECT_EQ(done.at(1).code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  EXPECT_EQ(done.at(1).body, "second");
}

TEST_F(HttpRequestTest, CancelAbortsARunningTransferExactlyOnce) {
  client.set_answer(HTTP_REQUEST_URL, TestHttpAnswer::ok().hold());
  HttpRequest request(HTTP_REQUEST_URL, 1, 1, 1);
  HttpCompletionRecorder done;
  request.do_get(done.callback());
  ASSERT_TRUE(client.wait_for_held(1));
  request.cancel();
  // cancel returns only after the callback has returned.
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done.at(0).code, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED);
  // Nothing is running any more, so a second cancel must not call the callback again.
  request.cancel();
  EXPECT_EQ(done.size(), 1u);
  EXPECT_EQ(client.get_open_transfers(), 0u);
}

TEST_F(HttpRequestTest, DestructionGivesEveryTransferBack) {
  client.set_answer(HTTP_REQUEST_URL, TestHttpAnswer::ok().hold());
  HttpCompletionRecorder done;
  {
    HttpRequest running(HTTP_REQUEST_URL, 1, 1, 1);
    running.do_get(done.callback());
    ASSERT_TRUE(client.wait_for_held(1));
  }
  // Checked without waiting: the destructor must have completed the held transfer before it
  // returned.
  EXPECT_EQ(done.size(), 1u);
  // Replaces the held answer, as the next request would otherwise never complete by itself.
  client.set_answer(HTTP_REQUEST_URL, TestHttpAnswer::ok());
  {
    HttpRequest finished(HTTP_REQUEST_URL, 1, 1, 1);
    finished.do_get(done.callback());
    ASSERT_TRUE(done.wait_for(2));
  }
  EXPECT_EQ(client.get_open_transfers(), 0u);
}

TEST_F(HttpRequestTest, ASecondClientIsRefused) {
  TestHttpClient other;
  // The first client stays in place. The second lives only as long as this test, so keeping a
  // pointer to it would leave later requests with a dangling one.
  HttpRequest::set_http_client(&other);
  EXPECT_EQ(get_http_client(), &client);
  HttpRequest request(HTTP_REQUEST_URL, 1, 1, 1);
  HttpCompletionRecorder done;
  request.do_get(done.callback());
  ASSERT_TRUE(done.wait_for(1));
  EXPECT_EQ(client.count_requests(HTTP_REQUEST_URL), 1u);
  EXPECT_TRUE(other.get_requests().empty());
}

TEST_F(HttpRequestTest, DigestHeaderQuotesServerValuesSafely) {
  struct Case {
    const char* realm;
    const char* nonce;
    const char* expected;
  };
  // Quotes and backslashes gain a backslash, so a"b becomes a\"b. Line breaks are dropped, which
  // leaves the would-be extra field as plain text inside the quoted realm.
  const Case cases[] = {
      {"bridge", "abc123",
       "Digest username=\"u\", realm=\"bridge\", nonce=\"abc123\", uri=\"/api\", response=\"r\""},
      {"a\"b", "n\\x", "Digest username=\"u\", realm=\"a\\\"b\", nonce=\"n\\\\x\", uri=\"/api\", response=\"r\""},
      {"evil\r\nX-Injected: 1", "n\n",
       "Digest username=\"u\", realm=\"evilX-Injected: 1\", nonce=\"n\", uri=\"/api\", response=\"r\""},
  };
  for (const auto& c : cases) {
    HttpRequest request(HTTP_REQUEST_URL, 1, 1, 1);
    request.set_digest_auth_header("u", c.realm, c.nonce, "/api", "r");
    EXPECT_EQ(request.get_header_field_value("Authorization"), c.expected);
  }
}

TEST_F(HttpRequestTest, ConcurrentRequestsEachCompleteOnce) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 25;
  HttpCompletionRecorder done;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&done] {
      HttpRequest request(HTTP_REQUEST_URL, 1, 1, 1);
      // Each do_get ends the transfer before it, so a completion may be an answer or a
      // cancellation. Only their number is fixed: 4 threads times 25 starts make 100.
      for (int i = 0; i < kPerThread; ++i) request.do_get(done.callback());
      // Waits for the last completion, so the count is final once the threads are joined.
      request.cancel();
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(done.size(), static_cast<size_t>(kThreads * kPerThread));
  EXPECT_EQ(client.get_open_transfers(), 0u);
}

}  // namespace
}  // namespace zubsdk_lib
