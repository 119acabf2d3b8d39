// The watch build's HTTP transport: an IHttpClient that runs each request on a
// thread of its own over the platform's URL transport (the IUrlTask seam),
// pins the server's root certificate where the certificate store holds one
// for the host, and sends firmware files as a multipart body. The Linux
// library keeps the curl client; tests install this one with
// HttpRequest::set_http_client in executables of their own.
//
// Contract: that of IHttpClient (IHttpClient.h). In particular the callback is
// called exactly once per request, on the request's thread, with the request's
// mutex released; stop_request cancels a running request, waits until its
// callback has returned and frees it.
//
// Outcome codes: the transport's cannot-connect gives 4, cannot-find-host 3,
// timed-out 5, cancelled 7 when the pin check refused the server and 2
// otherwise, any other failure 1; an answer with status 504 gives 8 with its
// response, every other status 0.
//
// Answers: the body and the header block are each held to the request's
// max_body_size when that is below HTTP_MAX_ANSWER_SIZE, else to that; a
// longer answer ends the request with 1 and no response while it arrives.
//
// Time-outs: the request time-out bounds the whole exchange, the receive
// time-out ends an exchange idle that long, the connect time-out is passed to
// the transport where it supports one.
//
// Logging: the request line gives method, the URL with its user name masked
// (and without its query at the high security level) and the body's size;
// the response line gives status and size. No header value and no body text
// is logged: they carry the bridge user name, authorization codes and tokens.
//
// Threads: start_request and stop_request from any thread but the request's
// own. stop_request from inside a request's own callback breaks the contract:
// it is logged as an error and frees the request without waiting for its
// thread (which then has nothing left to do), rather than hanging.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/network/http/HttpResponse.h"
#include "support/network/http/IHttpClient.h"
#include "support/threading/Thread.h"
#include "wrappers/objc/platform/UrlTask.h"

namespace zubsdk_lib {

// The state of one request.
enum HttpRequestState : int32_t {
  HTTP_REQUEST_STATE_IDLE = 0,       // not running, or finished
  HTTP_REQUEST_STATE_RUNNING = 1,
  HTTP_REQUEST_STATE_CANCELLED = 2,
};

// One request: built and started by its constructor, cancelled and joined by
// its destructor. Owned by the caller of ObjcHttpClient::start_request through
// the handle.
class ObjcHttpRequest {
 public:
  ObjcHttpRequest(const HttpRequestParams& params, IHttpClient::Callback callback);
  // Cancels the request and waits until its callback has run (see cancel).
  ~ObjcHttpRequest();
  ObjcHttpRequest(const ObjcHttpRequest&) = delete;
  ObjcHttpRequest& operator=(const ObjcHttpRequest&) = delete;

  // A running request ends with code 2; then waits for the request's thread,
  // so its callback has run when cancel returns. A finished request is left
  // as it is and its callback is not called again. From the request's own
  // thread it does not wait.
  void cancel();

  HttpRequestState get_state() const { return _state.load(); }
  // Whether the caller runs on this request's thread (inside its callback).
  bool is_own_thread() const { return std::this_thread::get_id() == _thread_id.load(); }

 private:
  void run();
  zubsdk_ios::ServerTrustDisposition judge_server(const std::string& host,
                                                  const std::vector<zubsdk_ios::DerBytes>& chain);
  void complete(zubsdk_ios::UrlTaskResult result);

  const int32_t _receive_timeout;
  const int32_t _request_timeout;
  const int32_t _connect_timeout;
  const log::LogComponentType _log_component;
  const std::string _proxy_address;
  const int32_t _proxy_port;
  IHttpClient::Callback _callback;
  zubsdk_ios::UrlTaskRequest _url_request;  // built by the constructor, read by the thread
  std::shared_ptr<const std::string> _pinned_certificate;  // null: no pin for the host

  std::mutex _mutex;  // guards _task, _done, _error, _response, _pin_failed and the hand-over
  std::condition_variable _finished;  // told when the task's completion has stored the outcome
  std::atomic<HttpRequestState> _state{HTTP_REQUEST_STATE_IDLE};
  std::unique_ptr<zubsdk_ios::IUrlTask> _task;
  bool _done = false;
  bool _pin_failed = false;
  HttpRequestError _error;
  HttpResponse _response;
  std::atomic<std::thread::id> _thread_id{};
  Thread _thread;  // started last by the constructor; joined by cancel
};

class ObjcHttpClient : public IHttpClient {
 public:
  // Starts the request params describe; the handle is an ObjcHttpRequest.
  Handle start_request(const HttpRequestParams& params, Callback callback) override;
  // Cancels, joins and frees the request; a null handle does nothing.
  void stop_request(Handle handle) override;
};

// Helpers of the client, public for their tests.

// url with "http://" in front, unless it holds "http://" or "https://" anywhere.
std::string objc_http_url_with_scheme(const std::string& url);

// The outcome code for a platform error code of a failed task.
HttpRequestError::ErrorCode objc_http_error_code(int platform_error_code, bool pin_failed);

// The boundary of a multipart body made at microseconds since the epoch:
// "---------------------------" and the low 32 bits as an unsigned decimal.
std::string objc_http_multipart_boundary(uint64_t microseconds_since_epoch);

// The multipart body of a firmware upload: one part named "file", file name
// "file.fw", type application/octet-stream, holding content.
std::vector<uint8_t> objc_http_multipart_body(const std::string& boundary, const std::string& content);

// The pin text as the client reads it: without line feeds, and when it holds
// PEM armour, only what lies between the begin line and the end line (of the
// last certificate when there are several).
std::string objc_http_strip_certificate_armour(const std::string& text);

// The bytes of standard base64 text (padding optional); false for any other
// character, so a damaged pin fails its request.
bool objc_http_decode_base64(const std::string& text, std::vector<uint8_t>* bytes);

}  // namespace zubsdk_lib
