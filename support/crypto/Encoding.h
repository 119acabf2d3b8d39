// Text encodings of byte strings. Stateless; any thread may call.
#pragma once

#include <string>

namespace zubsdk_lib {

class Encoding {
 public:
  Encoding() = delete;

  // Two lower-case hexadecimal digits per byte, high nibble first.
  static std::string hex_encode(const std::string& data);

  // Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks inside)
  // followed by one line feed, which callers rely on; an empty input gives
  // just "\n". Returns an empty text only if the encoder itself fails.
  static std::string base64_encode(const std::string& data);
};

}  // namespace zubsdk_lib
