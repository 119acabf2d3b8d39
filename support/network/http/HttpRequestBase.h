// The parts of an HTTP request that do not depend on how a transfer is run:
// its fields, header handling, authorization headers, the verbs and the
// monitor notifications. HttpRequest adds the transfer itself.
//
// Threads: the setters and the verbs are called by the request's owner (or
// the executor's worker, which the owner hands the request to); fields
// changed between verbs affect only later transfers. Not safe for concurrent
// setters.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "support/logging/Log.h"
#include "support/network/http/HttpRequestSecurityLevel.h"
#include "support/network/http/IHttpRequest.h"

namespace zubsdk_lib {

class HttpRequestBase : public IHttpRequest {
 public:
  // A false log flag sends every log line of the request to the suppressed
  // component. Sets "Content-Type" to "application/json".
  HttpRequestBase(const std::string& url, int32_t connect_timeout, int32_t receive_timeout,
                  int32_t request_timeout, bool log, HttpRequestSecurityLevel security_level);

  std::string get_header_field_value(const std::string& name) const override;
  std::string get_url() const override { return _url; }
  void set_url(const std::string& url) override { _url = url; }
  std::string get_method() const override;
  std::string get_body() const override;
  void set_executor_link(std::shared_ptr<HttpRequestExecutorLink> link) override;
  int32_t get_connect_timeout() const override { return _connect_timeout; }
  void set_connect_timeout(int32_t seconds) override { _connect_timeout = seconds; }
  int32_t get_receive_timeout() const override { return _receive_timeout; }
  void set_receive_timeout(int32_t seconds) override { _receive_timeout = seconds; }
  int32_t get_request_timeout() const override { return _request_timeout; }
  void set_request_timeout(int32_t seconds) override { _request_timeout = seconds; }
  // The most bytes of answer body a transfer reads (0, the default: only the
  // transport's own HTTP_MAX_ANSWER_SIZE); a longer body fails the transfer
  // (HttpRequestParams).
  std::size_t get_max_body_size() const { return _max_body_size; }
  void set_max_body_size(std::size_t bytes) { _max_body_size = bytes; }
  std::string get_proxy_address() const override { return _proxy_address; }
  int32_t get_proxy_port() const override { return _proxy_port; }
  void set_proxy(const std::string& address, int32_t port) override;
  std::string get_content_type() const override;
  void set_content_type(const std::string& value) override;
  // A name or value holding CR or LF is never sent: the transport refuses
  // the transfer, which then fails with HTTP_REQUEST_ERROR_OTHER (the token
  // of set_bearer_auth_header included).
  void add_header_field(const std::string& name, const std::string& value) override;
  void set_bearer_auth_header(const std::string& token) override;
  // The server-supplied values are written as quoted strings: quotes and
  // backslashes are escaped and control characters (CR, LF...) dropped, so
  // no value can end the header or add another.
  void set_digest_auth_header(const std::string& user_name, const std::string& realm, const std::string& nonce,
                              const std::string& uri, const std::string& response) override;
  int32_t do_get(HttpRequestCallback callback) override;
  int32_t do_post(const std::string& body, File* file, HttpRequestCallback callback) override;
  int32_t do_put(const std::string& body, HttpRequestCallback callback) override;
  int32_t do_delete(HttpRequestCallback callback) override;
  // Starts the transfer (do_request_internal), then reports the request to
  // the HTTP monitor, unless its security level is HIGH. The answer may reach
  // observers before the request does.
  int32_t do_request(const std::string& method, const std::string& body, File* file,
                     HttpRequestCallback callback) override;

  bool get_log() const { return _log; }
  log::LogComponentType get_log_component() const { return _log_component; }
  HttpRequestSecurityLevel get_security_level() const { return _security_level; }

 protected:
  // Tells the HTTP monitor of an answer, unless the security level is HIGH.
  void notify_monitor_response_received(const HttpRequestError& error, const IHttpResponse& response) const;
  std::shared_ptr<HttpRequestExecutorLink> get_executor_link() const;
  // A copy: a retry may set a new authorization while a monitor observer reads.
  std::unordered_map<std::string, std::string> get_header_fields() const;

 private:
  std::string _url;
  // Point at the caller's texts only while do_request notifies the monitor,
  // on the thread running do_request.
  const std::string* _current_method = nullptr;
  const std::string* _current_body = nullptr;
  int32_t _connect_timeout;
  int32_t _receive_timeout;
  int32_t _request_timeout;
  std::size_t _max_body_size = 0;
  const bool _log;
  std::string _proxy_address;
  int32_t _proxy_port = 0;
  // Set by the executor that registers the request, read by cancel on
  // whichever thread cancels or destroys the request.
  mutable std::mutex _executor_link_mutex;  // guards _executor_link
  std::shared_ptr<HttpRequestExecutorLink> _executor_link;
  const log::LogComponentType _log_component;
  const HttpRequestSecurityLevel _security_level;
  // The request is reported to the monitor on the sending thread after the
  // send was started, while the answer's thread may already change a header
  // for a retry (a refreshed bearer).
  mutable std::mutex _header_fields_mutex;  // guards _header_fields
  std::unordered_map<std::string, std::string> _header_fields;  // case-sensitive names
};

}  // namespace zubsdk_lib
