// CurlHttpClient against peers whose answers are too large, endless or
// dripping: the answer's size limit holds while the body arrives (the peer
// sees the client hang up once the limit is passed, and the process's peak
// memory grows by a few times the limit at most), a declared length past the
// limit is refused before any body is read, and the request's time-out ends
// a body that drips without end.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/network/http/HttpRequest.h"
#include "support/network/http/HttpRequestExecutor.h"
#include "support/network/http/HttpRequestParams.h"
#include "support/network/http/curl/CurlHttpClient.h"
#include "test_support/LoopbackTcpListener.h"
#include "test_support/PeakMemory.h"
#include "tests/support/network/http/curl/CurlTransfer.h"

namespace {

using zub_test::CurlOutcome;
using zub_test::LoopbackTcpListener;
using zub_test::make_params;
using zub_test::run_transfer;
using zubsdk_lib::CurlHttpClient;
using zubsdk_lib::HTTP_MAX_ANSWER_SIZE;
using zubsdk_lib::HttpRequestError;

constexpr size_t MIB = 1024 * 1024;
// What the loopback socket's buffers hold beyond what the client read: the
// peer may hand that much more to the connection before it sees the hang-up.
constexpr size_t SOCKET_MARGIN = 16 * MIB;
// The growth of the peak memory a refused answer may cause: the body string's
// doublings up to the limit (about twice the limit in all), which ASan keeps
// in its quarantine and shadows by an eighth, and what other threads of the
// process allocate meanwhile (seen: 2.3 to 3.5 times the limit in all).
// Holding a 200 MB answer, as the client did before the limit, grows it by
// far more.
constexpr int64_t MAX_PEAK_GROWTH_KIB = static_cast<int64_t>(6 * HTTP_MAX_ANSWER_SIZE / 1024);

const char* const HEAD_WITHOUT_LENGTH = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n";

std::string head_with_length(uint64_t length) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

struct OversizedAnswerCase {
  const char* name;
  std::string head;
  size_t body_bytes;  // what the peer sends at most (or until the client hangs up)
  const char* curl_code;
  // The body bytes the peer may hand over before the client hangs up.
  size_t min_sent;
  size_t max_sent;
};

TEST(CurlAnswerLimitTest, AnswerPastTheLimitIsRefusedWhileItArrives) {
  const OversizedAnswerCase cases[] = {
      // Before the limit, the client read until the host ran out of memory:
      // 1 GiB stands for the body that never ends.
      {"endless body", HEAD_WITHOUT_LENGTH, 1024 * MIB, "23", HTTP_MAX_ANSWER_SIZE,
       HTTP_MAX_ANSWER_SIZE + SOCKET_MARGIN},
      {"200 MB body without a length", HEAD_WITHOUT_LENGTH, 200 * MIB, "23", HTTP_MAX_ANSWER_SIZE,
       HTTP_MAX_ANSWER_SIZE + SOCKET_MARGIN},
      {"one byte past the limit", HEAD_WITHOUT_LENGTH, HTTP_MAX_ANSWER_SIZE + 1, "23", HTTP_MAX_ANSWER_SIZE,
       HTTP_MAX_ANSWER_SIZE + 1},
      // A declared length past the limit ends the transfer before the body
      // is read: whatever the peer handed over lies unread in the buffers.
      {"200 MB body with its length", head_with_length(200 * MIB), 200 * MIB, "63", 0, SOCKET_MARGIN},
      {"false length past the limit", head_with_length(4ull * 1024 * MIB), 16, "63", 0, 16},
  };
  for (const OversizedAnswerCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    LoopbackTcpListener::StreamScript script;
    script.head = test_case.head;
    script.max_body_bytes = test_case.body_bytes;
    LoopbackTcpListener peer(script);
    CurlHttpClient client;

    const bool peak_measured = zub_test::reset_peak_resident_memory();
    const int64_t resident_before = zub_test::read_memory_status_kib("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    const CurlOutcome outcome = run_transfer(client, make_params(peer.get_url("/api/nouser/config")));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const int64_t peak_growth = zub_test::read_memory_status_kib("VmHWM") - resident_before;

    EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_OTHER);
    EXPECT_EQ(outcome.message, std::string("request finished with curl code ") + test_case.curl_code);
    EXPECT_TRUE(outcome.body.empty()) << outcome.body.size();
    ASSERT_TRUE(peer.wait_for_streams_ended(1));
    const LoopbackTcpListener::StreamResult sent = peer.get_stream_results()[0];
    if (test_case.max_sent < test_case.body_bytes) {
      EXPECT_TRUE(sent.peer_closed);
    }
    EXPECT_GE(sent.body_bytes_sent, test_case.min_sent);
    EXPECT_LE(sent.body_bytes_sent, test_case.max_sent);
    if (peak_measured) {
      EXPECT_LT(peak_growth, MAX_PEAK_GROWTH_KIB) << "peak resident memory grew by " << peak_growth << " KiB";
    }
    // Figures for the record only: durations are not asserted.
    std::printf("[ figures  ] %s: %zu body bytes sent, peak memory growth %lld KiB, ended after %lld ms\n",
                test_case.name, sent.body_bytes_sent, static_cast<long long>(peak_growth),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
  }
}

TEST(CurlAnswerLimitTest, AnswerOfExactlyTheLimitIsDelivered) {
  struct {
    const char* name;
    std::string head;
  } cases[] = {{"without a length", HEAD_WITHOUT_LENGTH}, {"with its length", head_with_length(HTTP_MAX_ANSWER_SIZE)}};
  for (const auto& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    LoopbackTcpListener::StreamScript script;
    script.head = test_case.head;
    script.max_body_bytes = HTTP_MAX_ANSWER_SIZE;
    LoopbackTcpListener peer(script);
    CurlHttpClient client;
    const CurlOutcome outcome = run_transfer(client, make_params(peer.get_url("/api")));
    EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE) << outcome.message;
    EXPECT_EQ(outcome.status, 200u);
    EXPECT_EQ(outcome.body.size(), HTTP_MAX_ANSWER_SIZE);
  }
}

TEST(CurlAnswerLimitTest, EndlessHeaderBlockIsRefusedWhileItArrives) {
  // Header lines of 1 KiB without end: the block is held to the same limit.
  LoopbackTcpListener::StreamScript script;
  script.head = "HTTP/1.1 200 OK\r\n";
  script.piece = "X-Filler: " + std::string(1021, 'a') + "\r\n";
  script.max_body_bytes = 1024 * MIB;
  LoopbackTcpListener peer(script);
  CurlHttpClient client;
  const CurlOutcome outcome = run_transfer(client, make_params(peer.get_url("/api")));
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_OTHER);
  ASSERT_TRUE(peer.wait_for_streams_ended(1));
  const LoopbackTcpListener::StreamResult sent = peer.get_stream_results()[0];
  EXPECT_TRUE(sent.peer_closed);
  EXPECT_LE(sent.body_bytes_sent, HTTP_MAX_ANSWER_SIZE + SOCKET_MARGIN);
}

TEST(CurlAnswerLimitTest, DrippingBodyEndsAtTheRequestTimeOut) {
  // 50 bytes a second: far below the limit and fast enough for the receive
  // time-out, so only the time-out of the whole request ends it. The peer
  // would drip for 60 s; with a time-out of 1 s the client hangs up after
  // about 50 bytes, and any number below 10 s worth shows the bound held.
  LoopbackTcpListener::StreamScript script;
  script.head = HEAD_WITHOUT_LENGTH;
  script.piece = "a";
  script.pause = std::chrono::milliseconds(20);
  script.max_body_bytes = 3000;
  LoopbackTcpListener peer(script);
  CurlHttpClient client;
  zubsdk_lib::HttpRequestParams params = make_params(peer.get_url("/api"));
  params.receive_timeout = 1;
  params.request_timeout = 1;
  const CurlOutcome outcome = run_transfer(client, params);
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT);
  EXPECT_EQ(outcome.message, "request finished with curl code 28");
  ASSERT_TRUE(peer.wait_for_streams_ended(1));
  const LoopbackTcpListener::StreamResult sent = peer.get_stream_results()[0];
  EXPECT_TRUE(sent.peer_closed);
  EXPECT_GT(sent.body_bytes_sent, 0u);
  EXPECT_LT(sent.body_bytes_sent, 500u);
  std::printf("[ figures  ] dripping body: %zu bytes sent before the time-out\n", sent.body_bytes_sent);
}

TEST(CurlAnswerLimitTest, DrippingBodyThroughTheExecutorEndsAfterItsRetriesEachAtTheTimeOut) {
  // The executor sends a request again after a time-out: the bound of the
  // whole exchange is the request's time-out once per try. Each try's
  // connection is ended at its own time-out, and no more tries are made than
  // the retries allow.
  constexpr int32_t RETRIES = 1;
  LoopbackTcpListener::StreamScript script;
  script.head = HEAD_WITHOUT_LENGTH;
  script.piece = "a";
  script.pause = std::chrono::milliseconds(20);
  script.max_body_bytes = 3000;
  LoopbackTcpListener peer(script);

  zubsdk_lib::HttpRequestExecutor executor(RETRIES);
  zubsdk_lib::HttpRequest request(peer.get_url("/api"), 10, 1, 1, false,
                                  zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL);
  std::mutex mutex;  // guards codes
  std::condition_variable answered;
  std::vector<HttpRequestError::ErrorCode> codes;
  executor.add(&request, zubsdk_lib::HttpRequestExecutor::REQUEST_TYPE_GET,
               [&](const HttpRequestError& error, const zubsdk_lib::IHttpResponse&,
                   std::shared_ptr<zubsdk_lib::IRequestInfo>) {
                 std::lock_guard<std::mutex> lock(mutex);
                 codes.push_back(error.get_code());
                 answered.notify_all();
               },
               "/api", nullptr, nullptr);
  {
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(answered.wait_for(lock, std::chrono::seconds(120), [&] { return !codes.empty(); }));
  }
  executor.stop();
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0], HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT);
  ASSERT_TRUE(peer.wait_for_streams_ended(RETRIES + 1));
  const std::vector<LoopbackTcpListener::StreamResult> tries = peer.get_stream_results();
  ASSERT_EQ(tries.size(), static_cast<size_t>(RETRIES + 1));
  for (const LoopbackTcpListener::StreamResult& sent : tries) {
    EXPECT_TRUE(sent.peer_closed);
    EXPECT_LT(sent.body_bytes_sent, 500u);
  }
}

}  // namespace
