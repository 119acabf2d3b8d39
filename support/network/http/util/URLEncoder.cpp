/*
 * Percent-encodes a text byte by byte; both public methods share one loop and differ only in
 * whether existing escapes survive.
 */
#include "support/network/http/util/URLEncoder.h"

namespace zubsdk_lib {

namespace {

// Tested on the byte value, not with the locale-dependent <cctype> functions,
// so bytes of 128 and above are never taken for letters.
bool is_unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

bool url_encoder_is_hex_digit(char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F');
}

std::string encode(const std::string& text, bool keep_escapes) {
  static const char HEX_DIGITS[] = "0123456789abcdef";
  std::string encoded;
  // Worst case: each byte grows to three.
  encoded.reserve(text.size() * 3);
  for (size_t i = 0; i < text.size(); ++i) {
    const char byte = text[i];
    // The unsigned value keeps the table index below within 0 to 15; a negative char shifted right
    // would index before the table.
    const auto c = static_cast<unsigned char>(byte);
    // Only the "%" is kept here; its two digits pass as unreserved in the next rounds. A cut-off
    // "%2" at the end becomes "%252".
    const bool escape = keep_escapes && byte == '%' && i + 2 < text.size() && url_encoder_is_hex_digit(text[i + 1]) &&
                        url_encoder_is_hex_digit(text[i + 2]);
    if (is_unreserved(c) || escape) {
      encoded += byte;
    } else {
      encoded += '%';
      encoded += HEX_DIGITS[c >> 4];
      encoded += HEX_DIGITS[c & 0x0f];
    }
  }
  return encoded;
}

}  // namespace

std::string URLEncoder::url_encode(const std::string& text) { return encode(text, false); }

std::string URLEncoder::url_encode_keeping_escapes(const std::string& text) { return encode(text, true); }

}  // namespace zubsdk_lib
