#include "support/network/http/util/URLEncoder.h"

namespace zubsdk_lib {

namespace {

// Tested on the byte value, not with the locale-dependent <cctype> functions,
// so bytes of 128 and above are never taken for letters.
bool is_unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string URLEncoder::url_encode(const std::string& text) {
  static const char HEX_DIGITS[] = "0123456789abcdef";
  std::string encoded;
  encoded.reserve(text.size() * 3);
  for (char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    if (is_unreserved(c)) {
      encoded += byte;
    } else {
      encoded += '%';
      encoded += HEX_DIGITS[c >> 4];
      encoded += HEX_DIGITS[c & 0x0f];
    }
  }
  return encoded;
}

}  // namespace zubsdk_lib
