// The transport outcome of one HTTP exchange: a code and a message. Every
// IHttpClient reports one of these codes; callers treat any code other than
// HTTP_REQUEST_ERROR_NONE as a failed exchange. An HTTP error status (400 and
// above) is not a transport failure: it arrives with HTTP_REQUEST_ERROR_NONE.
// A plain value type.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zubsdk_lib {

class HttpRequestError {
 public:
  enum ErrorCode : int32_t {
    HTTP_REQUEST_ERROR_NONE = 0,                // completed; status and body are valid
    HTTP_REQUEST_ERROR_OTHER = 1,               // any other transport failure
    HTTP_REQUEST_ERROR_CANCELED = 2,            // aborted by the library (cancel, restart, stop)
    HTTP_REQUEST_ERROR_HOST_NOT_RESOLVED = 3,
    HTTP_REQUEST_ERROR_CONNECT_FAILED = 4,
    HTTP_REQUEST_ERROR_TIMED_OUT = 5,           // connect or request time-out expired
    HTTP_REQUEST_ERROR_EMPTY_RESPONSE = 6,      // no status line and no body
    HTTP_REQUEST_ERROR_CERTIFICATE = 7,         // verification failed, or the roots failed to load
    HTTP_REQUEST_ERROR_GATEWAY_TIMEOUT = 8,     // status 504, reported by platform clients only
  };

  HttpRequestError() = default;
  HttpRequestError(std::string message, ErrorCode code) : _message(std::move(message)), _code(code) {}

  const std::string& get_message() const { return _message; }
  void set_message(const std::string& message) { _message = message; }
  ErrorCode get_code() const { return _code; }
  void set_code(ErrorCode code) { _code = code; }

 private:
  std::string _message;
  ErrorCode _code = HTTP_REQUEST_ERROR_NONE;
};

}  // namespace zubsdk_lib
