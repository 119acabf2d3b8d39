// The response value of HTTP Digest authentication (RFC 2617 without quality
// of protection), used for the portal's token requests. Stateless; any thread
// may call.
#pragma once

#include <cstddef>

namespace zubsdk_lib {

class HTTPDigestMD5 {
 public:
  HTTPDigestMD5() = delete;

  // MD5(MD5(user:realm:password):nonce:MD5(method:uri)) as 32 lower-case
  // hexadecimal digits, written with a terminating zero into output.
  // Answers the number of characters written + 1 (33), or -1 without writing
  // anything when output is null or output_length is 32 or less. Null texts
  // count as empty. The argument order is a fixed contract: applications may
  // install their own function of this shape (see zubsdk::DigestFunction).
  static long calculate_response(const char* user_name, const char* password, const char* realm,
                                 const char* method, const char* uri, const char* nonce, char* output,
                                 size_t output_length);
};

}  // namespace zubsdk_lib
