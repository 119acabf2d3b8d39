// AES-256 encryption of the key-value store's keys and values. Stateless; any
// thread may call.
//
// Blob format (a stored file format: keep it byte for byte):
//   byte 0       p, 0-15: how many zero bytes were added to the plaintext
//   bytes 1..    AES-256-ECB of the plaintext followed by p zero bytes
// A blob is therefore always one byte longer than a multiple of 16; the empty
// plaintext is the one-byte blob holding 0. ECB with a fixed key is
// deterministic on purpose: equal key texts give equal stored keys, which is
// how the store finds a row by its encrypted key.
#pragma once

#include <string>

namespace zubsdk_lib {

class AES256 {
 public:
  AES256() = delete;

  static constexpr size_t KEY_SIZE = 32;

  // The blob of plaintext under key. A key that is not KEY_SIZE bytes long
  // logs an error and gives an empty text (never a valid blob).
  static std::string encrypt(const std::string& key, const std::string& plaintext);
  // The same into *blob, whose room is reused (a caller encrypting large
  // texts over and over keeps one buffer); false, with *blob empty, where
  // encrypt gives an empty text.
  static bool encrypt_into(const std::string& key, const std::string& plaintext, std::string* blob);

  // The plaintext of blob under key. Any failure (key size, blob length,
  // padding byte) logs an error and gives an empty text; callers that must
  // tell a failure from an empty plaintext use try_decrypt.
  static std::string decrypt(const std::string& key, const std::string& blob);

  // As decrypt, but answers whether the blob was well formed; plaintext is
  // set only on success.
  static bool try_decrypt(const std::string& key, const std::string& blob, std::string& plaintext);
};

}  // namespace zubsdk_lib
