// One reusable HTTP request: a URL, time-outs, a proxy and header fields,
// sent with one of the verbs. Each verb starts a new transfer on the
// process-wide IHttpClient and returns at once; the answer arrives later, on
// a transport thread, through the callback given with the verb.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "support/network/http/File.h"
#include "support/network/http/HttpRequestError.h"
#include "support/network/http/IHttpResponse.h"

namespace zubsdk_lib {

class HttpRequestExecutorLink;

// Called once per transfer on a transport thread. The arguments live only
// until it returns.
using HttpRequestCallback = std::function<void(const HttpRequestError& error, const IHttpResponse& response)>;

class IHttpRequest {
 public:
  // Aborts the current transfer (its callback gets HTTP_REQUEST_ERROR_CANCELED)
  // and waits until the registering executor has forgotten the request.
  // Never call it from inside the request's own completion callback.
  virtual void cancel() = 0;
  virtual ~IHttpRequest() = default;

  // Request header names are case-sensitive. Returns "" when absent.
  virtual std::string get_header_field_value(const std::string& name) const = 0;
  virtual std::string get_url() const = 0;
  virtual void set_url(const std::string& url) = 0;
  // The method and body of the exchange being reported to the HTTP monitor;
  // empty outside that notification.
  virtual std::string get_method() const = 0;
  virtual std::string get_body() const = 0;
  // The link to the executor that registered the request.
  virtual void set_executor_link(std::shared_ptr<HttpRequestExecutorLink> link) = 0;
  virtual int32_t get_connect_timeout() const = 0;
  virtual void set_connect_timeout(int32_t seconds) = 0;
  virtual int32_t get_receive_timeout() const = 0;
  virtual void set_receive_timeout(int32_t seconds) = 0;
  virtual int32_t get_request_timeout() const = 0;
  virtual void set_request_timeout(int32_t seconds) = 0;
  virtual std::string get_proxy_address() const = 0;
  virtual int32_t get_proxy_port() const = 0;
  virtual void set_proxy(const std::string& address, int32_t port) = 0;
  virtual std::string get_content_type() const = 0;
  virtual void set_content_type(const std::string& value) = 0;
  virtual void add_header_field(const std::string& name, const std::string& value) = 0;
  virtual void set_bearer_auth_header(const std::string& token) = 0;
  virtual void set_digest_auth_header(const std::string& user_name, const std::string& realm,
                                      const std::string& nonce, const std::string& uri,
                                      const std::string& response) = 0;
  // The verbs return 0; transport failures reach only the callback.
  virtual int32_t do_get(HttpRequestCallback callback) = 0;
  virtual int32_t do_post(const std::string& body, File* file, HttpRequestCallback callback) = 0;
  virtual int32_t do_put(const std::string& body, HttpRequestCallback callback) = 0;
  virtual int32_t do_delete(HttpRequestCallback callback) = 0;
  virtual int32_t do_request(const std::string& method, const std::string& body, File* file,
                             HttpRequestCallback callback) = 0;
  virtual int32_t do_request_internal(const std::string& method, const std::string& body, File* file,
                                      HttpRequestCallback callback) = 0;
};

}  // namespace zubsdk_lib
