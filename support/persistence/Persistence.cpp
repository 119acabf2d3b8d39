#include "support/persistence/Persistence.h"

#include <cassert>
#include <mutex>

#include "support/crypto/AES256.h"
#include "support/crypto/Hash.h"
#include "support/logging/Log.h"

namespace zubsdk_lib {

namespace {

struct Settings {
  std::mutex mutex;                // guards storage_location and encryption_key
  std::string storage_location;    // empty until set
  std::string encryption_key;      // empty: no encryption
};

// Created on first use, so the settings are valid during static initialisation.
Settings& persistence_settings() {
  static Settings* const instance = new Settings();  // never destroyed: databases may outlive static teardown
  return *instance;
}

}  // namespace

void Persistence::set_storage_location(const std::string& directory) {
  {
    std::lock_guard<std::mutex> lock(persistence_settings().mutex);
    persistence_settings().storage_location = directory;
  }
  // Outside the lock: the log takes its own locks and may log itself.
  log::log.set_storage_location(directory);
}

std::string Persistence::get_storage_location() {
  std::lock_guard<std::mutex> lock(persistence_settings().mutex);
  return persistence_settings().storage_location;
}

void Persistence::enable_encryption(const std::string& key_material) {
  std::string key = Hash::sha256(key_material + std::string(1, '\0'), false);
  assert(key.size() == AES256::KEY_SIZE);
  std::lock_guard<std::mutex> lock(persistence_settings().mutex);
  persistence_settings().encryption_key = std::move(key);
}

void Persistence::disable_encryption() {
  std::lock_guard<std::mutex> lock(persistence_settings().mutex);
  persistence_settings().encryption_key.clear();
}

std::string Persistence::get_encryption_key() {
  std::lock_guard<std::mutex> lock(persistence_settings().mutex);
  return persistence_settings().encryption_key;
}

}  // namespace zubsdk_lib
