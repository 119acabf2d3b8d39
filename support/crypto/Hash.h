// Message digests of byte strings. Stateless; any thread may call.
#pragma once

#include <string>

namespace zubsdk_lib {

class Hash {
 public:
  Hash() = delete;

  // The 32-byte SHA-256 digest of data, or, when as_hex is true, its
  // 64-character lower-case hexadecimal text.
  static std::string sha256(const std::string& data, bool as_hex);

  // The 16-byte MD5 digest of data, or, when as_hex is true, its 32-character
  // lower-case hexadecimal text. MD5 is here only because HTTP Digest
  // authentication requires it; it protects nothing else.
  static std::string md5(const std::string& data, bool as_hex);
};

}  // namespace zubsdk_lib
