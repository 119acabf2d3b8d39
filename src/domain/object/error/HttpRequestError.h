// zubsdk::HttpRequestError is a transport failure of an HTTP exchange (no
// answer, time-out, certificate refused ...) as an error object: the code and
// the message. DOMAIN_TYPE_HTTP_REQUEST_ERROR. Not to be confused with the
// support library's value zubsdk_lib::HttpRequestError, which import() turns
// into one of these; always qualify the name. See Error.h for the shared
// contract.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/domain/object/error/Error.h"

namespace zubsdk_lib {
class HttpRequestError;
}  // namespace zubsdk_lib

namespace zubsdk {

class HttpRequestError : public Error {
 public:
  // The same numbers as zubsdk_lib::HttpRequestError::ErrorCode.
  enum ErrorCode : int32_t {
    HTTP_REQUEST_ERROR_NONE = 0,
    HTTP_REQUEST_ERROR_OTHER = 1,
    HTTP_REQUEST_ERROR_CANCELED = 2,
    HTTP_REQUEST_ERROR_HOST_NOT_RESOLVED = 3,
    HTTP_REQUEST_ERROR_CONNECT_FAILED = 4,
    HTTP_REQUEST_ERROR_TIMED_OUT = 5,
    HTTP_REQUEST_ERROR_EMPTY_RESPONSE = 6,
    HTTP_REQUEST_ERROR_CERTIFICATE = 7,
    HTTP_REQUEST_ERROR_GATEWAY_TIMEOUT = 8,
  };

  // Stores code as given; copies message (null stored as "").
  HttpRequestError(ErrorCode code, const char* message);
  ~HttpRequestError() override;

  // A new error with the request error's message and code; a code outside
  // 0 to 8 becomes 1 (OTHER).
  static std::unique_ptr<HttpRequestError> import(const zubsdk_lib::HttpRequestError& error);

  ErrorCode get_code() const { return _code; }
  // The stored text, valid while the error lives.
  const char* get_message() const { return _message.c_str(); }

  // 6, 3, and DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  HttpRequestError* clone() const override;

  // other is a zubsdk::HttpRequestError with the same code and message.
  bool equals(const IDomainObject& other) const override;

 private:
  ErrorCode _code;
  std::string _message;
};

}  // namespace zubsdk
