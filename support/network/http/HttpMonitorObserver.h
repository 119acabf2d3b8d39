// Watches the library's HTTP traffic; registered with HttpMonitor. The
// monitor never deletes an observer, so the interface cannot be deleted
// through.
#pragma once

#include <cstdint>

#include "support/network/http/HttpRequestError.h"
#include "support/network/http/IHttpRequest.h"
#include "support/network/http/IHttpResponse.h"

namespace zubsdk_lib {

class HttpMonitorObserver {
 public:
  // The request has been handed to the transport; result is that of
  // do_request_internal. The request's get_url, get_method, get_body and
  // get_header_field_value show the exchange during this call only.
  virtual void on_request_performed(const IHttpRequest& request, int32_t result) = 0;
  // The transport's answer; both arguments live only during the call.
  virtual void on_response_received(const IHttpResponse& response, const HttpRequestError& error) = 0;

 protected:
  ~HttpMonitorObserver() = default;
};

}  // namespace zubsdk_lib
