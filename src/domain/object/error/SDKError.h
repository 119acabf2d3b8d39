// SDKError is a failure the library itself reports: a ReturnCode and a
// message ("Invalid method call!" for every refused operation).
// DOMAIN_TYPE_SDK_ERROR. See Error.h for the shared contract.
#pragma once

#include <string>

#include "src/domain/object/error/Error.h"

namespace zubsdk {

class SDKError : public Error {
 public:
  // Copies message; null is stored as "".
  SDKError(ReturnCode code, const char* message);
  ~SDKError() override;

  ReturnCode get_code() const { return _code; }
  // The stored text, valid while the error lives.
  const char* get_message() const { return _message.c_str(); }

  // 9, 3, and DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  SDKError* clone() const override;

  // other is an SDKError with the same code and the same message bytes.
  bool equals(const IDomainObject& other) const override;

 private:
  ReturnCode _code;
  std::string _message;
};

}  // namespace zubsdk
