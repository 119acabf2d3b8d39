// The backup data of each bridge, kept on the device in the database
// "bridge_states" through the generic data entries. Ids are upper-cased
// before use, the form the bridge reports its id in, so a backup stored for
// "00aa..." is found again as "00AA..." and the other way round.
//
// Static operations, any thread (the generic store serialises them).
#pragma once

#include <string>

namespace zubsdk {

class BridgeBackupDataPersistence {
 public:
  static constexpr const char* DB_NAME = "bridge_states";

  BridgeBackupDataPersistence() = delete;

  // Stores data (any bytes, NUL included) under bridge_id, replacing an
  // earlier backup. Failures are logged by the store only.
  static void persist(const std::string& bridge_id, const std::string& data);
  // The stored backup of bridge_id, or "" when none is stored.
  static std::string retrieve(const std::string& bridge_id);
};

}  // namespace zubsdk
