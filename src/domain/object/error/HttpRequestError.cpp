/*
 * Implements the transport error object and its conversion from the support library's value of the
 * same name. import() maps the code and copies the message; clone() and equals() then work on
 * those two fields.
 */
#include "src/domain/object/error/HttpRequestError.h"

#include "support/network/http/HttpRequestError.h"

namespace zubsdk {

HttpRequestError::HttpRequestError(ErrorCode code, const char* message)
    : Error(DOMAIN_TYPE_HTTP_REQUEST_ERROR, nullptr), _code(code), _message(message == nullptr ? "" : message) {}

HttpRequestError::~HttpRequestError() { end_fetch(); }

// Codes within the enum's range keep their number and others become OTHER: 8 stays 8, while 9 or
// -1 becomes 1. The cast relies on both enums using the same numbers, so they must change
// together.
std::unique_ptr<HttpRequestError> HttpRequestError::import(const zubsdk_lib::HttpRequestError& error) {
  const int32_t code = error.get_code();
  const ErrorCode imported = (code >= HTTP_REQUEST_ERROR_NONE && code <= HTTP_REQUEST_ERROR_GATEWAY_TIMEOUT)
                                 ? static_cast<ErrorCode>(code)
                                 : HTTP_REQUEST_ERROR_OTHER;
  // The constructor copies the text, so the new error does not depend on the source's lifetime.
  return std::make_unique<HttpRequestError>(imported, error.get_message().c_str());
}

bool HttpRequestError::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_HTTP_REQUEST_ERROR || Error::is_of_type(type);
}

HttpRequestError* HttpRequestError::clone() const {
  auto* copy = new HttpRequestError(_code, _message.c_str());
  copy->set_parent(get_parent());
  return copy;
}

bool HttpRequestError::equals(const IDomainObject& other) const {
  const auto* error = dynamic_cast<const HttpRequestError*>(&other);
  return error != nullptr && _code == error->_code && _message == error->_message;
}

}  // namespace zubsdk
