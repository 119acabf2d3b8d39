#include "support/crypto/Encoding.h"

#include <mbedtls/base64.h>

#include <vector>

namespace zubsdk_lib {

std::string Encoding::hex_encode(const std::string& data) {
  static const char DIGITS[] = "0123456789abcdef";
  std::string text;
  text.reserve(data.size() * 2);
  for (unsigned char byte : data) {
    text.push_back(DIGITS[byte >> 4]);
    text.push_back(DIGITS[byte & 0x0f]);
  }
  return text;
}

std::string Encoding::base64_encode(const std::string& data) {
  const auto* source = reinterpret_cast<const unsigned char*>(data.data());
  // Asked with an empty buffer, the encoder reports the size it needs
  // (including room for a terminating zero).
  size_t needed = 0;
  mbedtls_base64_encode(nullptr, 0, &needed, source, data.size());
  std::vector<unsigned char> buffer(needed + 1);
  size_t written = 0;
  if (mbedtls_base64_encode(buffer.data(), buffer.size(), &written, source, data.size()) != 0) {
    return std::string();
  }
  std::string text(reinterpret_cast<const char*>(buffer.data()), written);
  text.push_back('\n');
  return text;
}

}  // namespace zubsdk_lib
