#include "support/crypto/AES256.h"

#include <mbedtls/aes.h>

#include <cstring>
#include <memory>

#include "support/logging/Log.h"

namespace zubsdk_lib {

namespace {

constexpr size_t BLOCK_SIZE = 16;

void log_aes256_error(const char* message) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_SUPPORT << message << log::endl;
}

const unsigned char* bytes_of(const std::string& data) {
  return reinterpret_cast<const unsigned char*>(data.data());
}

// Owns one mbed TLS AES context for the length of a call.
class AesContext {
 public:
  AesContext() { mbedtls_aes_init(&_context); }
  ~AesContext() { mbedtls_aes_free(&_context); }
  AesContext(const AesContext&) = delete;
  AesContext& operator=(const AesContext&) = delete;
  mbedtls_aes_context* get() { return &_context; }

 private:
  mbedtls_aes_context _context;
};

// Runs AES-ECB over whole blocks of input into output, which may be input
// itself (encrypting or decrypting, per mode); the key schedule must
// already be set.
bool crypt_blocks(AesContext& aes, int mode, const unsigned char* input, unsigned char* output, size_t length) {
  for (size_t offset = 0; offset < length; offset += BLOCK_SIZE) {
    if (mbedtls_aes_crypt_ecb(aes.get(), mode, input + offset, output + offset) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string AES256::encrypt(const std::string& key, const std::string& plaintext) {
  std::string blob;
  encrypt_into(key, plaintext, &blob);
  return blob;
}

bool AES256::encrypt_into(const std::string& key, const std::string& plaintext, std::string* blob) {
  if (key.size() != KEY_SIZE) {
    blob->clear();
    log_aes256_error("AES256::encrypt - invalid key size");
    return false;
  }
  if (plaintext.empty()) {
    blob->assign(1, '\0');
    return true;
  }
  const size_t remainder = plaintext.size() % BLOCK_SIZE;
  const size_t padding = remainder == 0 ? 0 : BLOCK_SIZE - remainder;
  const size_t whole = plaintext.size() - remainder;

  // Byte 0 is the pad count; the zero-padded plaintext follows, encrypted
  // straight from the caller's text. Resizing keeps the bytes already there
  // (only added room is zeroed), so a buffer reused for texts of about the
  // same length is neither cleared nor copied into first.
  blob->resize(1 + plaintext.size() + padding);
  (*blob)[0] = static_cast<char>(padding);
  auto* body = reinterpret_cast<unsigned char*>(&(*blob)[1]);
  unsigned char last[BLOCK_SIZE] = {};
  std::memcpy(last, plaintext.data() + whole, remainder);

  AesContext aes;
  if (mbedtls_aes_setkey_enc(aes.get(), bytes_of(key), KEY_SIZE * 8) != 0 ||
      !crypt_blocks(aes, MBEDTLS_AES_ENCRYPT, bytes_of(plaintext), body, whole) ||
      (remainder != 0 && !crypt_blocks(aes, MBEDTLS_AES_ENCRYPT, last, body + whole, BLOCK_SIZE))) {
    log_aes256_error("AES256::encrypt - encryption failed");
    blob->clear();
    return false;
  }
  return true;
}

std::string AES256::decrypt(const std::string& key, const std::string& blob) {
  std::string plaintext;
  return try_decrypt(key, blob, plaintext) ? plaintext : std::string();
}

bool AES256::try_decrypt(const std::string& key, const std::string& blob, std::string& plaintext) {
  if (key.size() != KEY_SIZE) {
    log_aes256_error("AES256::decrypt - invalid key size");
    return false;
  }
  if (blob.size() % BLOCK_SIZE != 1) {
    log_aes256_error("AES256::decrypt - cyphertext legth not a multiple of the block size");
    return false;
  }
  const auto padding = static_cast<unsigned char>(blob[0]);
  if (padding >= BLOCK_SIZE || (padding != 0 && blob.size() == 1)) {
    log_aes256_error("AES256::decrypt - invalid padding");
    return false;
  }

  std::string body = blob.substr(1);
  AesContext aes;
  if (mbedtls_aes_setkey_dec(aes.get(), bytes_of(key), KEY_SIZE * 8) != 0 ||
      !crypt_blocks(aes, MBEDTLS_AES_DECRYPT, reinterpret_cast<unsigned char*>(&body[0]),
                    reinterpret_cast<unsigned char*>(&body[0]), body.size())) {
    log_aes256_error("AES256::decrypt - decryption failed");
    return false;
  }
  // The padding bytes themselves are not checked: a wrong key yields garbage
  // of the right length rather than an error, as the format has no MAC.
  body.resize(body.size() - padding);
  plaintext = std::move(body);
  return true;
}

}  // namespace zubsdk_lib
