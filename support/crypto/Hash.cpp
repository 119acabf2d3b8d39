/*
 * Lets mbed TLS write each digest into a stack array of that algorithm's exact size, then hands it
 * to finish, which returns either the raw bytes or their hexadecimal text.
 */
#include "support/crypto/Hash.h"

#include <mbedtls/md5.h>
#include <mbedtls/sha256.h>

#include "support/crypto/Encoding.h"

namespace zubsdk_lib {

namespace {

const unsigned char* hash_input_bytes(const std::string& data) {
  return reinterpret_cast<const unsigned char*>(data.data());
}

std::string finish(const unsigned char* digest, size_t length, bool as_hex) {
  // The length is passed explicitly because a digest may contain zero bytes, which would cut a C
  // string short.
  std::string raw(reinterpret_cast<const char*>(digest), length);
  return as_hex ? Encoding::hex_encode(raw) : raw;
}

}  // namespace

std::string Hash::sha256(const std::string& data, bool as_hex) {
  unsigned char digest[32];
  // The last argument selects SHA-224 when non-zero.
  mbedtls_sha256_ret(hash_input_bytes(data), data.size(), digest, 0);
  return finish(digest, sizeof(digest), as_hex);
}

std::string Hash::md5(const std::string& data, bool as_hex) {
  unsigned char digest[16];
  mbedtls_md5_ret(hash_input_bytes(data), data.size(), digest);
  return finish(digest, sizeof(digest), as_hex);
}

}  // namespace zubsdk_lib
