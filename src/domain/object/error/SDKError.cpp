/*
 * Holds a return code with its own copy of the message, and compares errors by those two values
 * alone.
 */
#include "src/domain/object/error/SDKError.h"

namespace zubsdk {

SDKError::SDKError(ReturnCode code, const char* message)
    : Error(DOMAIN_TYPE_SDK_ERROR, nullptr), _code(code), _message(message == nullptr ? "" : message) {}

SDKError::~SDKError() { end_fetch(); }

bool SDKError::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_SDK_ERROR || Error::is_of_type(type); }

SDKError* SDKError::clone() const {
  auto* copy = new SDKError(_code, _message.c_str());
  copy->set_parent(get_parent());
  return copy;
}

bool SDKError::equals(const IDomainObject& other) const {
  const auto* error = dynamic_cast<const SDKError*>(&other);
  // The parent is not compared, so a clone stays equal after it moves under another owner.
  return error != nullptr && _code == error->_code && _message == error->_message;
}

}  // namespace zubsdk
