/*
 * Turns the verbs and header setters of a request into one call of do_request_internal, which the
 * derived class implements to run the transfer. Each verb funnels through do_request, which starts
 * the transfer first and then lets HttpMonitor look at the request. The header map and the
 * executor link each have their own mutex because other threads may touch them during a transfer;
 * the remaining fields are plain and unlocked. Header setters must run before the verb they are
 * meant for.
 */
#include "support/network/http/HttpRequestBase.h"

#include "support/network/http/HttpMonitor.h"

namespace zubsdk_lib {

namespace {

// Map keys are case-sensitive, so setters and getters share these spellings; "content-type" would
// be a second entry beside "Content-Type".
const char CONTENT_TYPE[] = "Content-Type";
const char AUTHORIZATION[] = "Authorization";
const std::string METHOD_GET = "GET";
const std::string METHOD_POST = "POST";
const std::string METHOD_PUT = "PUT";
const std::string METHOD_DELETE = "DELETE";
const std::string NO_BODY;

// A value as an HTTP quoted-string: quotes and backslashes escaped, control
// characters dropped. The realm and nonce come from the server, and a CR or
// LF in them would otherwise end the header line.
std::string quoted(const std::string& value) {
  // Example: a"b\c becomes "a\"b\\c", outer quotes included.
  std::string result = "\"";
  for (char c : value) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test below 0x20,
    // dropping UTF-8 text.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) continue;
    if (c == '"' || c == '\\') result += '\\';
    result += c;
  }
  result += '"';
  return result;
}

}  // namespace

HttpRequestBase::HttpRequestBase(const std::string& url, int32_t connect_timeout, int32_t receive_timeout,
                                 int32_t request_timeout, bool log, HttpRequestSecurityLevel security_level)
    : _url(url),
      _connect_timeout(connect_timeout),
      _receive_timeout(receive_timeout),
      _request_timeout(request_timeout),
      _log(log),
      _log_component(log ? log::LOG_COMPONENT_TYPE_NETWORK : log::LOG_COMPONENT_TYPE_SUPPRESSED),
      _security_level(security_level) {
  // During construction this virtual call runs this class's version, never a derived override.
  set_content_type("application/json");
}

// An absent header and one set to an empty value both give an empty string.
std::string HttpRequestBase::get_header_field_value(const std::string& name) const {
  std::lock_guard<std::mutex> lock(_header_fields_mutex);
  auto found = _header_fields.find(name);
  return found != _header_fields.end() ? found->second : std::string();
}

// Empty except while do_request is notifying the monitor.
std::string HttpRequestBase::get_method() const { return _current_method != nullptr ? *_current_method : ""; }

std::string HttpRequestBase::get_body() const { return _current_body != nullptr ? *_current_body : ""; }

void HttpRequestBase::set_proxy(const std::string& address, int32_t port) {
  _proxy_address = address;
  _proxy_port = port;
}

std::string HttpRequestBase::get_content_type() const { return get_header_field_value(CONTENT_TYPE); }

void HttpRequestBase::set_content_type(const std::string& value) { add_header_field(CONTENT_TYPE, value); }

void HttpRequestBase::add_header_field(const std::string& name, const std::string& value) {
  std::lock_guard<std::mutex> lock(_header_fields_mutex);
  // Replaces an earlier value, so a name is held once.
  _header_fields[name] = value;
}

std::unordered_map<std::string, std::string> HttpRequestBase::get_header_fields() const {
  std::lock_guard<std::mutex> lock(_header_fields_mutex);
  return _header_fields;
}

void HttpRequestBase::set_bearer_auth_header(const std::string& token) {
  // Bearer and digest share this one entry: the later call wins.
  add_header_field(AUTHORIZATION, "Bearer " + token);
}

void HttpRequestBase::set_digest_auth_header(const std::string& user_name, const std::string& realm,
                                             const std::string& nonce, const std::string& uri,
                                             const std::string& response) {
  add_header_field(AUTHORIZATION, "Digest username=" + quoted(user_name) + ", realm=" + quoted(realm) +
                                      ", nonce=" + quoted(nonce) + ", uri=" + quoted(uri) +
                                      ", response=" + quoted(response));
}

int32_t HttpRequestBase::do_get(HttpRequestCallback callback) {
  return do_request(METHOD_GET, NO_BODY, nullptr, std::move(callback));
}

// With a file, HttpRequest switches the content type to multipart/form-data, which stays until it
// is set again.
int32_t HttpRequestBase::do_post(const std::string& body, File* file, HttpRequestCallback callback) {
  return do_request(METHOD_POST, body, file, std::move(callback));
}

int32_t HttpRequestBase::do_put(const std::string& body, HttpRequestCallback callback) {
  return do_request(METHOD_PUT, body, nullptr, std::move(callback));
}

int32_t HttpRequestBase::do_delete(HttpRequestCallback callback) {
  return do_request(METHOD_DELETE, NO_BODY, nullptr, std::move(callback));
}

int32_t HttpRequestBase::do_request(const std::string& method, const std::string& body, File* file,
                                    HttpRequestCallback callback) {
  // The callback is moved away here and may already have run when this returns.
  const int32_t result = do_request_internal(method, body, file, std::move(callback));
  // Token calls are hidden from observers in both directions.
  if (_security_level != HTTP_REQUEST_SECURITY_LEVEL_HIGH) {
    _current_method = &method;
    _current_body = &body;
    HttpMonitor::notify_request_performed(*this, result);
    // Cleared because the caller's strings may be gone after this call, leaving get_method and
    // get_body with dangling pointers.
    _current_method = nullptr;
    _current_body = nullptr;
  }
  return result;
}

// HttpRequest calls this before the user's callback, so observers see the answer first.
void HttpRequestBase::notify_monitor_response_received(const HttpRequestError& error,
                                                       const IHttpResponse& response) const {
  if (_security_level != HTTP_REQUEST_SECURITY_LEVEL_HIGH) {
    HttpMonitor::notify_response_received(error, response);
  }
}

void HttpRequestBase::set_executor_link(std::shared_ptr<HttpRequestExecutorLink> link) {
  std::lock_guard<std::mutex> lock(_executor_link_mutex);
  _executor_link = std::move(link);
}

std::shared_ptr<HttpRequestExecutorLink> HttpRequestBase::get_executor_link() const {
  std::lock_guard<std::mutex> lock(_executor_link_mutex);
  // Returning a shared copy keeps the link alive for cancel, which then blocks on it without
  // holding this mutex.
  return _executor_link;
}

}  // namespace zubsdk_lib
