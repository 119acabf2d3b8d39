/*
 * Implements an error holding a status code and its own copy of the message.
 */
#include "src/domain/object/error/HttpError.h"

namespace zubsdk {

// Null is replaced first because a std::string must not be built from a null pointer.
HttpError::HttpError(uint32_t code, const char* message)
    : Error(DOMAIN_TYPE_HTTP_ERROR, nullptr), _code(code), _message(message == nullptr ? "" : message) {}

HttpError::~HttpError() { end_fetch(); }

bool HttpError::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_HTTP_ERROR || Error::is_of_type(type); }

HttpError* HttpError::clone() const {
  auto* copy = new HttpError(_code, _message.c_str());
  // The constructor takes no parent, so the clone is given it here.
  copy->set_parent(get_parent());
  return copy;
}

bool HttpError::equals(const IDomainObject& other) const {
  const auto* error = dynamic_cast<const HttpError*>(&other);
  // The code and text decide equality; the parent is not compared.
  return error != nullptr && _code == error->_code && _message == error->_message;
}

}  // namespace zubsdk
