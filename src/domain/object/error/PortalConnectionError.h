// PortalConnectionError is an HttpError of the portal together with the kind
// of failure the portal reported. get_type() answers 7, and is_of_type(5)
// stays true: code switching on get_type sees a portal error, code asking
// is_of_type(5) an HTTP error. See Error.h for the shared contract.
#pragma once

#include <cstdint>

#include "src/domain/object/error/HttpError.h"

namespace zubsdk {

class PortalConnectionError : public HttpError {
 public:
  // The portal's failure kinds. 0 is never stored: where no kind is found a
  // plain HttpError is made instead.
  enum ErrorEnum : int32_t {
    PORTAL_ERROR_METHOD_NOT_ALLOWED = 1,
    PORTAL_ERROR_BAD_REQUEST = 2,
    PORTAL_ERROR_INVALID_REFRESH_TOKEN = 3,
    PORTAL_ERROR_INVALID_REQUEST = 4,
    PORTAL_ERROR_INVALID_CLIENT = 5,
    PORTAL_ERROR_AUTHORIZATION_CODE_EXPIRED = 6,
    PORTAL_ERROR_RATE_LIMIT_QUOTA_VIOLATION = 7,
    PORTAL_ERROR_INVALID_ACCESS_TOKEN = 8,
    PORTAL_ERROR_ACCESS_TOKEN_INVALID = 9,
    PORTAL_ERROR_ACCESS_TOKEN_EXPIRED = 10,
    PORTAL_ERROR_TOKEN_BRIDGE_MISMATCH = 11,
    PORTAL_ERROR_TOKEN_UNKNOWN = 12,
    PORTAL_ERROR_BRIDGE_MESSAGE_LOST = 13,
    PORTAL_ERROR_GATEWAY_TIMEOUT = 14,
  };

  // The HttpError part from code and message (null message stored as "").
  PortalConnectionError(ErrorEnum error, uint32_t code, const char* message);
  ~PortalConnectionError() override;

  ErrorEnum get_error() const { return _error; }

  // Always 7.
  DomainType get_type() const override;

  // 7, then HttpError's answer (5, 3, 1).
  bool is_of_type(DomainType type) const override;

  PortalConnectionError* clone() const override;

  // other is a PortalConnectionError of the same kind, equal as an HttpError.
  bool equals(const IDomainObject& other) const override;

 private:
  ErrorEnum _error;
};

}  // namespace zubsdk
