/*
 * Computes a digest response with three calls to Hash::md5. Each asks for hexadecimal text,
 * because the outer hash is taken over the digits of the two inner hashes, not their raw bytes.
 */
#include "support/crypto/HTTPDigestMD5.h"

#include <cstring>
#include <string>

#include "support/crypto/Hash.h"

namespace zubsdk_lib {

namespace {

// Building a std::string from a null pointer is undefined, so null becomes empty here.
std::string digest_md5_text_of(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

long HTTPDigestMD5::calculate_response(const char* user_name, const char* password, const char* realm,
                                       const char* method, const char* uri, const char* nonce, char* output,
                                       size_t output_length) {
  constexpr size_t RESPONSE_LENGTH = 32;
  // The 32 digits need a 33rd byte for the zero: a length of 32 is refused, 33 is enough.
  if (output == nullptr || output_length <= RESPONSE_LENGTH) {
    return -1;
  }
  const std::string ha1 = Hash::md5(digest_md5_text_of(user_name) + ":" + digest_md5_text_of(realm) + ":" + digest_md5_text_of(password), true);
  const std::string ha2 = Hash::md5(digest_md5_text_of(method) + ":" + digest_md5_text_of(uri), true);
  const std::string response = Hash::md5(ha1 + ":" + digest_md5_text_of(nonce) + ":" + ha2, true);

  std::memcpy(output, response.data(), RESPONSE_LENGTH);
  output[RESPONSE_LENGTH] = '\0';
  return static_cast<long>(RESPONSE_LENGTH + 1);
}

}  // namespace zubsdk_lib
