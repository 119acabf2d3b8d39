/*
 * Performs an HTTP request on a thread of its own, on top of the platform's URL task, and reports
 * the outcome through one callback. The constructor builds the URL request and starts the thread;
 * run() creates the task, sleeps until complete() has stored the outcome, then calls the callback.
 * judge_server() decides on the server's certificate chain when there is a pin or TLS checking is
 * off. One mutex guards the state, the task and the outcome. Stopping a request deletes it, which
 * cancels it and waits for its thread.
 */
#include "wrappers/objc/http/ObjcHttpClient.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "support/logging/Log.h"
#include "support/network/NetworkConfiguration.h"
#include "support/network/http/util/HttpLogMasking.h"
#include "wrappers/objc/platform/ServerTrust.h"

namespace zubsdk_lib {
namespace {

constexpr char OBJC_HTTP_BEGIN_ARMOUR[] = "-----BEGIN CERTIFICATE-----";
constexpr char OBJC_HTTP_END_ARMOUR[] = "-----END CERTIFICATE-----";

bool objc_http_same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    const char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) {
      return false;
    }
  }
  return true;
}

// Sets name to value, replacing a field of the same name in any case, as the
// platform's URL request does.
void objc_http_set_header(std::vector<std::pair<std::string, std::string>>* headers, const std::string& name,
                          const std::string& value) {
  for (auto& field : *headers) {
    if (objc_http_same_name(field.first, name)) {
      field = {name, value};
      return;
    }
  }
  headers->emplace_back(name, value);
}

int objc_http_base64_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string objc_http_url_with_scheme(const std::string& url) {
  if (url.find("http://") == std::string::npos && url.find("https://") == std::string::npos) {
    return "http://" + url;
  }
  return url;
}

// A refused pin ends the task by cancelling it, so the platform reports the same code as for a
// caller's cancel; pin_failed tells the two apart. A code without a row becomes
// HTTP_REQUEST_ERROR_OTHER.
HttpRequestError::ErrorCode objc_http_error_code(int platform_error_code, bool pin_failed) {
  struct Row {
    int platform_code;
    HttpRequestError::ErrorCode code;
  };
  static const Row rows[] = {
      {zubsdk_ios::URL_TASK_CANNOT_CONNECT, HttpRequestError::HTTP_REQUEST_ERROR_CONNECT_FAILED},
      {zubsdk_ios::URL_TASK_CANNOT_FIND_HOST, HttpRequestError::HTTP_REQUEST_ERROR_HOST_NOT_RESOLVED},
      {zubsdk_ios::URL_TASK_TIMED_OUT, HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT},
  };
  if (platform_error_code == zubsdk_ios::URL_TASK_CANCELLED) {
    return pin_failed ? HttpRequestError::HTTP_REQUEST_ERROR_CERTIFICATE : HttpRequestError::HTTP_REQUEST_ERROR_CANCELED;
  }
  for (const Row& row : rows) {
    if (row.platform_code == platform_error_code) {
      return row.code;
    }
  }
  return HttpRequestError::HTTP_REQUEST_ERROR_OTHER;
}

// Keeps the low 32 bits of the time: 4294967301 microseconds gives the dashes followed by 5.
std::string objc_http_multipart_boundary(uint64_t microseconds_since_epoch) {
  return "---------------------------" + std::to_string(static_cast<uint32_t>(microseconds_since_epoch & 0xffffffffu));
}

std::vector<uint8_t> objc_http_multipart_body(const std::string& boundary, const std::string& content) {
  std::string body = "\r\n--" + boundary + "\r\n";
  body += "Content-Disposition: form-data; name=\"file\"; filename=\"file.fw\"\r\n";
  body += "Content-Type: application/octet-stream\r\n\r\n";
  body += content;
  body += "\r\n--" + boundary + "--\r\n";
  return std::vector<uint8_t>(body.begin(), body.end());
}

// Text without both marker lines comes back with only its line feeds removed, so a bare base64
// certificate passes through too.
std::string objc_http_strip_certificate_armour(const std::string& text) {
  std::string flat;
  flat.reserve(text.size());
  for (char c : text) {
    if (c != '\n') {
      flat.push_back(c);
    }
  }
  // Any leading text, the begin line, the body, the end line, any trailing
  // text; with several certificates the greedy reading keeps the last body.
  const size_t begin = flat.rfind(OBJC_HTTP_BEGIN_ARMOUR);
  if (begin == std::string::npos) {
    return flat;
  }
  const size_t body_start = begin + sizeof(OBJC_HTTP_BEGIN_ARMOUR) - 1;
  const size_t end = flat.rfind(OBJC_HTTP_END_ARMOUR);
  if (end == std::string::npos || end < body_start) {
    return flat;
  }
  return flat.substr(body_start, end - body_start);
}

// Decodes unwrapped base64; on failure bytes is left empty. TWE= loses its padding, and T, W, E
// (19, 22, 4) give 18 bits: 77 comes out after W, 97 after E, and the 2 bits left over are
// dropped.
bool objc_http_decode_base64(const std::string& text, std::vector<uint8_t>* bytes) {
  bytes->clear();
  size_t length = text.size();
  size_t padding = 0;
  while (length > 0 && text[length - 1] == '=' && padding < 2) {
    --length;
    ++padding;
  }
  // One character beyond a multiple of four carries 6 bits, too few for a byte, so it is refused.
  // Padding is optional but must fill the group when present: TWE and TWE= pass, TWE== does not.
  if (length == 0 || (length + padding) % 4 == 1 || (padding > 0 && (length + padding) % 4 != 0)) {
    return false;
  }
  uint32_t accumulator = 0;
  int bits = 0;
  for (size_t i = 0; i < length; ++i) {
    const int value = objc_http_base64_value(text[i]);
    if (value < 0) {
      bytes->clear();
      return false;
    }
    accumulator = (accumulator << 6) | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes->push_back(static_cast<uint8_t>((accumulator >> bits) & 0xffu));
    }
  }
  return true;
}

ObjcHttpRequest::ObjcHttpRequest(const HttpRequestParams& params, IHttpClient::Callback callback)
    : _receive_timeout(params.receive_timeout),
      _request_timeout(params.request_timeout),
      _connect_timeout(params.connect_timeout),
      _log_component(params.log_component),
      _proxy_address(params.proxy_address),
      _proxy_port(params.proxy_port),
      _callback(std::move(callback)) {
  const std::string url = objc_http_url_with_scheme(params.url);
  _pinned_certificate = NetworkConfiguration::get_pinned_certificate(url);

  _url_request.url = url;
  _url_request.connect_timeout_seconds = _connect_timeout;
  _url_request.receive_timeout_seconds = _receive_timeout;
  _url_request.request_timeout_seconds = _request_timeout;
  _url_request.proxy_address = _proxy_address;
  _url_request.proxy_port = _proxy_port;
  // 0 means the caller set no limit; a limit can lower HTTP_MAX_ANSWER_SIZE but not raise it.
  _url_request.max_answer_bytes = params.max_body_size != 0 && params.max_body_size < HTTP_MAX_ANSWER_SIZE
                                      ? params.max_body_size
                                      : HTTP_MAX_ANSWER_SIZE;

  std::unique_lock<std::mutex> lock(_mutex);
  _state = HTTP_REQUEST_STATE_RUNNING;
  for (const auto& field : params.header_fields) {
    objc_http_set_header(&_url_request.headers, field.first, field.second);
  }
  _url_request.method = params.method;

  const std::string logged_url = url_for_log(url, params.security_level);
  if (params.file != nullptr) {
    const std::chrono::microseconds now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    const std::string boundary = objc_http_multipart_boundary(static_cast<uint64_t>(now.count()));
    // Comes after the caller's fields, so a Content-Type given there is replaced: the receiver
    // needs this boundary to split the body.
    objc_http_set_header(&_url_request.headers, "Content-Type", "multipart/form-data; boundary=" + boundary);
    const size_t size = std::min(params.file->get_length(), params.file->get_data().size());
    _url_request.body = objc_http_multipart_body(boundary, params.file->get_data().substr(0, size));
    log::log << log::LOG_TYPE_DEBUG << _log_component << "ObjcHttpRequest: (file upload) url: " << logged_url
             << ", method: " << params.method << ", file size: " << static_cast<int64_t>(size) << log::endl;
  } else {
    if (!params.body.empty()) {
      _url_request.body.assign(params.body.begin(), params.body.end());
    }
    log::log << log::LOG_TYPE_DEBUG << _log_component << "ObjcHttpRequest: url: " << logged_url
             << ", method: " << params.method << ", body size: " << static_cast<int64_t>(params.body.size())
             << log::endl;
  }
  // The thread takes the mutex first thing, so it begins only once the request
  // is fully built.
  _thread = Thread([this] { run(); });
}

ObjcHttpRequest::~ObjcHttpRequest() {
  cancel();
}

// Marks the request, cancels a task that exists and waits until the thread has ended. The callback
// is not suppressed: it still runs, with whatever outcome was stored. On a finished request only
// the join is left to do.
void ObjcHttpRequest::cancel() {
  {
    // Held for this block only: run() needs the mutex to finish, so joining under it would wait
    // forever.
    std::lock_guard<std::mutex> lock(_mutex);
    if (_state == HTTP_REQUEST_STATE_RUNNING) {
      _state = HTTP_REQUEST_STATE_CANCELLED;
      // complete() takes the same mutex, so a task must report its end from another thread or
      // later, never from inside cancel().
      if (_task) {
        _task->cancel();
      }
    }
  }
  // On the request's own thread this detaches instead (Thread's rule).
  _thread.join();
}

void ObjcHttpRequest::run() {
  _thread_id = std::this_thread::get_id();
  std::unique_ptr<zubsdk_ios::IUrlTask> task;
  HttpRequestError error;
  HttpResponse response;
  {
    std::unique_lock<std::mutex> lock(_mutex);
    if (_state == HTTP_REQUEST_STATE_CANCELLED) {
      error = HttpRequestError("", HttpRequestError::HTTP_REQUEST_ERROR_CANCELED);
    } else {
      log::log << log::LOG_TYPE_DEBUG << _log_component << "ObjcHttpRequest: performing request, receive timeout: "
               << _receive_timeout << ", request timeout: " << _request_timeout << log::endl;
      zubsdk_ios::ServerTrustHook hook;
      if (_pinned_certificate || NetworkConfiguration::is_ssl_check_disabled()) {
        hook = [this](const std::string& host, const std::vector<zubsdk_ios::DerBytes>& chain) {
          return judge_server(host, chain);
        };
      }
      _task = zubsdk_ios::create_url_task(
          _url_request, [this](zubsdk_ios::UrlTaskResult result) { complete(std::move(result)); }, std::move(hook));
      _task->resume();
      // Waiting gives up the mutex, which is what lets complete(), judge_server() and cancel() in.
      // The _done test covers wake-ups without a notification.
      _finished.wait(lock, [this] { return _done; });
      error = _error;
      response = _response;
      // The task has ended: let go of it (and of its session) here, outside
      // the mutex, since its destructor waits for the transport's thread.
      task = std::move(_task);
    }
    _state = HTTP_REQUEST_STATE_IDLE;
  }
  // Must precede the callback: the task's closures hold a bare this, and the request may be freed
  // during the callback.
  task.reset();
  log::log << log::LOG_TYPE_DEBUG << _log_component << "ObjcHttpRequest: calling callback" << log::endl;
  // A local copy: the owner may free this request from inside the callback
  // (which breaks the contract, but must not crash).
  IHttpClient::Callback callback = std::move(_callback);
  if (callback) {
    // Runs without the mutex, so cancel() can be entered from here. Only locals are used from this
    // point on, since the request may be gone when the callback returns.
    callback(error, response);
  }
}

zubsdk_ios::ServerTrustDisposition ObjcHttpRequest::judge_server(const std::string& host,
                                                                 const std::vector<zubsdk_ios::DerBytes>& chain) {
  // Read again at the time of the check, and ahead of any pin. If checking was switched back on
  // after run() installed the hook and there is no pin, the server is refused below.
  if (NetworkConfiguration::is_ssl_check_disabled()) {
    log::log << log::LOG_TYPE_WARNING << _log_component
             << "ObjcHttpRequest: TLS checking is switched off; accepting the server " << host << " unchecked"
             << log::endl;
    return zubsdk_ios::ServerTrustDisposition::USE_CREDENTIAL;
  }
  std::vector<uint8_t> anchor;
  // A pin that cannot be decoded counts as a failed one: the test stops there and the server is
  // refused, with no fallback to the system's roots.
  if (_pinned_certificate && objc_http_decode_base64(objc_http_strip_certificate_armour(*_pinned_certificate), &anchor) &&
      zubsdk_ios::evaluate_server_trust(host, chain, {anchor}) == zubsdk_ios::ServerTrustResult::TRUSTED) {
    // The chain leads to the pin and names the host: the server is accepted
    // on that evaluation alone (anchors only, no system roots).
    return zubsdk_ios::ServerTrustDisposition::USE_CREDENTIAL;
  }
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _pin_failed = true;
  }
  return zubsdk_ios::ServerTrustDisposition::CANCEL;
}

void ObjcHttpRequest::complete(zubsdk_ios::UrlTaskResult result) {
  std::lock_guard<std::mutex> lock(_mutex);
  if (result.error_code == zubsdk_ios::URL_TASK_OK && result.body.size() > _url_request.max_answer_bytes) {
    // A transport that let more through than it was told to take.
    log::log << log::LOG_TYPE_DEBUG << _log_component << "ObjcHttpRequest: answer body of "
             << static_cast<int64_t>(result.body.size()) << " bytes passes the limit of "
             << static_cast<int64_t>(_url_request.max_answer_bytes) << log::endl;
    result = zubsdk_ios::UrlTaskResult();
    result.error_code = zubsdk_ios::URL_TASK_UNKNOWN_ERROR;
  }
  if (result.error_code != zubsdk_ios::URL_TASK_OK) {
    const HttpRequestError::ErrorCode code = objc_http_error_code(result.error_code, _pin_failed);
    _error = HttpRequestError("", code);
    _response = HttpResponse();
    log::log << log::LOG_TYPE_DEBUG << _log_component << "ObjcHttpRequest: request failed, code: "
             << static_cast<int64_t>(code) << ", platform code: " << result.error_code << log::endl;
  } else {
    _response = HttpResponse(static_cast<uint32_t>(result.status), reinterpret_cast<const char*>(result.body.data()),
                             result.body.size());
    for (const auto& field : result.header_fields) {
      _response.add_header_field(field.first, field.second);
    }
    log::log << log::LOG_TYPE_DEBUG << _log_component << "ObjcHttpRequest: response code: " << result.status
             << ", body size: " << static_cast<int64_t>(result.body.size()) << log::endl;
    // Of the statuses only 504 counts as an error, and its response is kept too; a 404 gives
    // HTTP_REQUEST_ERROR_NONE with the status in the response.
    _error = HttpRequestError("", result.status == 504 ? HttpRequestError::HTTP_REQUEST_ERROR_GATEWAY_TIMEOUT
                                                       : HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  }
  _done = true;
  // Notified with the mutex still held, so run() cannot move on, and the request cannot be freed
  // by its callback, before notify_all() is done.
  _finished.notify_all();
}

// The handle is the request itself and stays allocated until stop_request(), even after the
// callback has run. The thread starts in the constructor, so the callback may run before the
// caller has the handle.
IHttpClient::Handle ObjcHttpClient::start_request(const HttpRequestParams& params, Callback callback) {
  return new ObjcHttpRequest(params, std::move(callback));
}

// From another thread this blocks until the callback has returned, so the caller must hold no lock
// the callback needs. A handle is good for one call, as it is deleted here; null is ignored.
void ObjcHttpClient::stop_request(Handle handle) {
  auto* request = static_cast<ObjcHttpRequest*>(handle);
  if (request == nullptr) {
    return;
  }
  if (request->is_own_thread()) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
             << "ObjcHttpClient: stop_request called from inside the request's own callback; not waiting for it"
             << log::endl;
  }
  delete request;
}

}  // namespace zubsdk_lib
