// The answer of one HTTP exchange as a transport hands it to a completion
// callback. The object passed to a callback lives only until the callback
// returns; a receiver that keeps it calls clone.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zubsdk_lib {

class IHttpResponse {
 public:
  virtual ~IHttpResponse() = default;

  // 0 when no status line was received.
  virtual uint32_t get_status_code() const = 0;
  // The body bytes, NUL-terminated; the body itself may contain NUL bytes,
  // so use get_body_size for its length. Owned by the response.
  virtual const char* get_body() const = 0;
  virtual size_t get_body_size() const = 0;
  // The value of a received header field, looked up ignoring case; "" when
  // absent or when name is null. Owned by the response.
  virtual const char* get_header_field_value(const char* name) const = 0;
  // A new response with the same status and body and no header fields; the
  // caller owns it.
  virtual IHttpResponse* clone() const = 0;
};

}  // namespace zubsdk_lib
