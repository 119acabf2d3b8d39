/*
 * Joins a failure kind to an HTTP code and message; type queries and comparison handle the kind
 * here and pass the rest to HttpError.
 */
#include "src/domain/object/error/PortalConnectionError.h"

namespace zubsdk {

PortalConnectionError::PortalConnectionError(ErrorEnum error, uint32_t code, const char* message)
    : HttpError(code, message), _error(error) {}

PortalConnectionError::~PortalConnectionError() { end_fetch(); }

DomainType PortalConnectionError::get_type() const { return DOMAIN_TYPE_PORTAL_CONNECTION_ERROR; }

bool PortalConnectionError::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_PORTAL_CONNECTION_ERROR || HttpError::is_of_type(type);
}

PortalConnectionError* PortalConnectionError::clone() const {
  // The parent is no constructor argument, so it has to be set afterwards or the copy would lack
  // it.
  auto* copy = new PortalConnectionError(_error, get_code(), get_message());
  copy->set_parent(get_parent());
  return copy;
}

bool PortalConnectionError::equals(const IDomainObject& other) const {
  const auto* error = dynamic_cast<const PortalConnectionError*>(&other);
  return error != nullptr && _error == error->_error && HttpError::equals(other);
}

}  // namespace zubsdk
