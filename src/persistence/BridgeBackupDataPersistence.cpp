/*
 * Stores and reads back one backup per bridge through the generic data store, using the
 * upper-cased bridge id as the key in both directions.
 */
#include "src/persistence/BridgeBackupDataPersistence.h"

#include <algorithm>

#include "src/persistence/GenericDataPersistence.h"

namespace zubsdk {

namespace {

std::string data_persistence_key_of(std::string bridge_id) {
  // Only the letters a to z change, whatever the locale: "00ab-z" becomes "00AB-Z".
  std::transform(bridge_id.begin(), bridge_id.end(), bridge_id.begin(),
                 [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
  return bridge_id;
}

}  // namespace

void BridgeBackupDataPersistence::persist(const std::string& bridge_id, const std::string& data) {
  GenericDataPersistence::persist(DB_NAME, data_persistence_key_of(bridge_id), data);
}

std::string BridgeBackupDataPersistence::retrieve(const std::string& bridge_id) {
  return GenericDataPersistence::retrieve(DB_NAME, data_persistence_key_of(bridge_id));
}

}  // namespace zubsdk
