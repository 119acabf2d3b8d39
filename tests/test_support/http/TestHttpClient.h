// An IHttpClient for tests: answers are scripted per URL, every started
// transfer is recorded, and each completion runs on a thread of its own, as
// with a real transport. No packet is sent.
//
//   TestHttpClient& client = TestHttpClient::install();   // the process's client
//   client.reset();
//   client.set_answer("http://bridge/api/x", TestHttpAnswer::ok(200, "{}"));
//   client.queue_answers("http://bridge/api/y", {TestHttpAnswer::failure(HTTP_REQUEST_ERROR_TIMED_OUT)});
//   ... run the code under test ...
//   client.wait_for_requests(1);
//   client.get_requests()[0].method  // "GET"
//
// A held answer keeps its transfer open until release_held() or until the
// transfer is stopped (the callback then gets HTTP_REQUEST_ERROR_CANCELED),
// which lets a test act while a transfer is in progress.
//
// The process-wide client can be installed once per process only: tests
// that need it share one executable, or each get their own.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "support/network/http/IHttpClient.h"

namespace zub_test {

struct TestHttpAnswer {
  zubsdk_lib::HttpRequestError::ErrorCode error = zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE;
  uint32_t status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  bool held = false;

  // A completed exchange with this status, body and header fields.
  static TestHttpAnswer ok(uint32_t status = 200, std::string body = "",
                           std::vector<std::pair<std::string, std::string>> headers = {});
  // A transport failure: status 0 and an empty body.
  static TestHttpAnswer failure(zubsdk_lib::HttpRequestError::ErrorCode code);
  // The same answer, held until release_held() or stop_request.
  TestHttpAnswer hold() const;
};

// What a transfer was started with (a copy of its HttpRequestParams).
struct RecordedHttpRequest {
  std::string url;
  std::string method;
  std::string body;
  std::unordered_map<std::string, std::string> header_fields;
  int32_t connect_timeout = 0;
  int32_t receive_timeout = 0;
  int32_t request_timeout = 0;
  size_t max_body_size = 0;
  std::string proxy_address;
  int32_t proxy_port = 0;
  zubsdk_lib::HttpRequestSecurityLevel security_level = zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL;
  bool has_file = false;
  std::string file_data;  // the bytes the transport would send
};

class TestHttpClient : public zubsdk_lib::IHttpClient {
 public:
  // The message each outcome is delivered with.
  static std::string message_for(zubsdk_lib::HttpRequestError::ErrorCode code);

  // The process's client: created and installed with
  // HttpRequest::set_http_client on the first call, never destroyed.
  static TestHttpClient& install();

  TestHttpClient() = default;
  // Stops every transfer still open (held ones complete as canceled).
  ~TestHttpClient() override;

  // Forgets scripts, records and the start hook. Open transfers stay.
  void reset();
  // The answer for URLs without a script; ok(200) unless set.
  void set_default_answer(TestHttpAnswer answer);
  // The answer to every later request for url.
  void set_answer(const std::string& url, TestHttpAnswer answer);
  // One-shot answers for url, used in order before its standing answer.
  void queue_answers(const std::string& url, std::vector<TestHttpAnswer> answers);
  // Runs inside start_request, on the caller's thread, before the transfer
  // starts: lets a test block a caller or observe the params.
  void set_start_hook(std::function<void(const zubsdk_lib::HttpRequestParams&)> hook);
  // Lets every held transfer complete with its answer.
  void release_held();

  std::vector<RecordedHttpRequest> get_requests() const;
  size_t count_requests(const std::string& url) const;
  // Waits until at least count transfers have been started in all.
  bool wait_for_requests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(60)) const;
  // Waits until at least count transfers are being held.
  bool wait_for_held(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(60)) const;
  // Transfers started and not yet given back with stop_request: a handle
  // that is never given back is a leak.
  size_t get_open_transfers() const;

  Handle start_request(const zubsdk_lib::HttpRequestParams& params, Callback callback) override;
  void stop_request(Handle handle) override;

 private:
  struct Transfer {
    TestHttpAnswer answer;
    Callback callback;
    bool stopped = false;  // guarded by _mutex
    std::thread delivery;
  };

  TestHttpAnswer next_answer(const std::string& url);  // _mutex held
  void deliver(Transfer* transfer);                    // on the transfer's own thread

  mutable std::mutex _mutex;  // guards every field below and the stopped marks of the transfers
  mutable std::condition_variable _changed;  // signalled on new requests, holds, releases and stops
  TestHttpAnswer _default_answer = TestHttpAnswer::ok(200);
  std::unordered_map<std::string, TestHttpAnswer> _answers;
  std::unordered_map<std::string, std::vector<TestHttpAnswer>> _queued_answers;
  std::function<void(const zubsdk_lib::HttpRequestParams&)> _start_hook;
  std::vector<RecordedHttpRequest> _requests;
  std::map<Transfer*, std::unique_ptr<Transfer>> _transfers;  // open transfers
  size_t _held = 0;  // transfers waiting for release_held or a stop
};

}  // namespace zub_test
