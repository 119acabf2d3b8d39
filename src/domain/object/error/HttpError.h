// HttpError is an HTTP answer that reports a failure: the status code and the
// answer's text. DOMAIN_TYPE_HTTP_ERROR. See Error.h for the shared contract.
#pragma once

#include <cstdint>
#include <string>

#include "src/domain/object/error/Error.h"

namespace zubsdk {

class HttpError : public Error {
 public:
  // Copies message; null is stored as "".
  HttpError(uint32_t code, const char* message);
  ~HttpError() override;

  uint32_t get_code() const { return _code; }
  // The stored text, valid while the error lives.
  const char* get_message() const { return _message.c_str(); }

  // 5, 3, and DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  HttpError* clone() const override;

  // other is an HttpError (a PortalConnectionError is one) with the same
  // code and the same message bytes. So an HttpError equals a
  // PortalConnectionError of the same code and text, but not the reverse.
  bool equals(const IDomainObject& other) const override;

 private:
  uint32_t _code;
  std::string _message;
};

}  // namespace zubsdk
