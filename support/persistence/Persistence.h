// The process-wide settings of the key-value store: the storage directory in
// which every database file (and the file log) lives, and the key with which
// every database encrypts its keys and values.
//
// All operations are static and thread-safe: one mutex guards both settings.
// The application sets the location and key once at start-up (through
// zubsdk::Persistence); every database operation reads the key again.
#pragma once

#include <string>

namespace zubsdk_lib {

class Persistence {
 public:
  Persistence() = delete;

  // Stores directory as the storage location and moves the file log there.
  // ":memory:" keeps every database in memory and writes no log file.
  static void set_storage_location(const std::string& directory);

  // The storage location; empty until it has been set.
  static std::string get_storage_location();

  // Derives the encryption key from key_material: the raw SHA-256 digest of
  // the material followed by one zero byte (32 bytes). The derivation is part
  // of the stored file format and must never change.
  static void enable_encryption(const std::string& key_material);

  // Clears the key: databases then store keys and values in the clear.
  static void disable_encryption();

  // A copy of the current key; empty while encryption is off.
  static std::string get_encryption_key();
};

}  // namespace zubsdk_lib
