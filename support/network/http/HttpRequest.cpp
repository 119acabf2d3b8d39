#include "support/network/http/HttpRequest.h"

#include "support/network/http/DefaultHttpClient.h"
#include "support/network/http/HttpRequestExecutorLink.h"
#include "support/network/http/HttpResponse.h"
#include "support/network/http/util/HttpLogMasking.h"

namespace zubsdk_lib {

namespace {

// The process-wide client. Never destroyed: completions may still run on
// transport threads while the process exits.
IHttpClient* _client_instance = nullptr;  // guarded by instance_mutex()

// Reached through a function so it exists whenever the first request comes,
// and never destroyed for the same reason as the client.
std::mutex& instance_mutex() {
  static auto* mutex = new std::mutex;  // guards _client_instance
  return *mutex;
}

}  // namespace

IHttpClient* get_http_client() {
  std::lock_guard<std::mutex> lock(instance_mutex());
  if (_client_instance == nullptr) {
    _client_instance = create_default_http_client();
  }
  return _client_instance;
}

void HttpRequest::set_http_client(IHttpClient* client) {
  std::lock_guard<std::mutex> lock(instance_mutex());
  if (_client_instance != nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK << "An http client was already defined."
             << log::endl;
    return;
  }
  _client_instance = client;
}

HttpRequest::HttpRequest(const std::string& url, int32_t connect_timeout, int32_t receive_timeout,
                         int32_t request_timeout, bool log, HttpRequestSecurityLevel security_level)
    : HttpRequestBase(url, connect_timeout, receive_timeout, request_timeout, log, security_level) {}

HttpRequest::~HttpRequest() { cancel(); }

void HttpRequest::cancel() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_handle != nullptr) {
      get_http_client()->stop_request(_handle);
      _handle = nullptr;
    }
  }
  std::shared_ptr<HttpRequestExecutorLink> link = get_executor_link();
  if (link != nullptr) {
    link->request_canceled(this);
    // While we waited, the executor may have run an exchange of this request
    // that was still queued; that transfer has completed by now, and its
    // handle must still be given back or it would leak.
    std::lock_guard<std::mutex> lock(_mutex);
    if (_handle != nullptr) {
      get_http_client()->stop_request(_handle);
      _handle = nullptr;
    }
  }
}

int32_t HttpRequest::do_request_internal(const std::string& method, const std::string& body, File* file,
                                         HttpRequestCallback callback) {
  const log::LogComponentType component = get_log_component();
  const HttpRequestSecurityLevel security_level = get_security_level();
  // Masking costs a pass over the body: only for a line that is written.
  if (log::log.is_enabled(log::LOG_TYPE_DEBUG, component)) {
    log::log << log::LOG_TYPE_DEBUG << component << "HttpRequest: url: " << url_for_log(get_url(), security_level)
             << ", method: " << method << ", body: " << body_for_log(body, security_level) << log::endl;
  }

  if (file != nullptr) {
    set_content_type("multipart/form-data");
  }

  HttpRequestParams params;
  params.url = get_url();
  params.proxy_address = get_proxy_address();
  params.proxy_port = get_proxy_port();
  params.connect_timeout = get_connect_timeout();
  params.receive_timeout = get_receive_timeout();
  params.request_timeout = get_request_timeout();
  params.max_body_size = get_max_body_size();
  params.log = get_log();
  params.log_component = component;
  params.security_level = security_level;
  params.header_fields = get_header_fields();
  params.method = method;
  params.body = body;
  params.file = file;

  // Runs on a transport thread. The request outlives it: every handle is
  // given back with stop_request, which waits for this wrapper to return.
  auto completion = [this, component, security_level, callback = std::move(callback)](
                        const HttpRequestError& error, const IHttpResponse& response) {
    if (log::log.is_enabled(log::LOG_TYPE_DEBUG, component)) {
      log::log << log::LOG_TYPE_DEBUG << component << "HttpRequest: " << error.get_message()
               << ", status: " << static_cast<int64_t>(response.get_status_code()) << ", body: "
               << body_for_log(std::string(response.get_body(), response.get_body_size()), security_level)
               << log::endl;
    }
    notify_monitor_response_received(error, response);
    if (callback) callback(error, response);
  };

  IHttpClient* client = get_http_client();
  if (client == nullptr) {
    completion(HttpRequestError("no http client available", HttpRequestError::HTTP_REQUEST_ERROR_OTHER),
               HttpResponse());
    return 0;
  }

  std::lock_guard<std::mutex> lock(_mutex);
  if (_handle != nullptr) {
    client->stop_request(_handle);
  }
  _handle = client->start_request(params, std::move(completion));
  return 0;
}

}  // namespace zubsdk_lib
