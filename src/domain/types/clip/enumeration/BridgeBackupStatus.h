// clip::BridgeBackupStatus is the state of the bridge's backup. "none" is
// NONE's text both ways, so a stored snapshot reads back as it was written.
//
// Members are static constant objects (set, with the member's number), built
// by constant initialisation: they may be used from other static initialisers
// and from any thread. Never hand them out or change them: hand out clones,
// as the JSON reader does. get_table() lists every member with its number,
// name and CLIP text, for reading and writing JSON.
#pragma once

#include <cstdint>

#include "src/domain/types/clip/Enumeration.h"
#include "src/domain/types/clip/EnumerationTable.h"

namespace zubsdk {
namespace clip {

enum BridgeBackupStatusType : int32_t {
  BRIDGE_BACKUP_STATUS_TYPE_NONE = 0,
  BRIDGE_BACKUP_STATUS_TYPE_IDLE = 1,
  BRIDGE_BACKUP_STATUS_TYPE_START_MIGRATION = 2,
  BRIDGE_BACKUP_STATUS_TYPE_FILEREADY_DISABLED = 3,
  BRIDGE_BACKUP_STATUS_TYPE_PREPARE_RESTORE = 4,
  BRIDGE_BACKUP_STATUS_TYPE_RESTORING = 5,
};

class BridgeBackupStatus : public Enumeration<BridgeBackupStatusType> {
 public:
  static const BridgeBackupStatus NONE;  // "none"
  static const BridgeBackupStatus IDLE;  // "idle"
  static const BridgeBackupStatus START_MIGRATION;  // "startmigration"
  static const BridgeBackupStatus FILEREADY_DISABLED;  // "fileready_disabled"
  static const BridgeBackupStatus PREPARE_RESTORE;  // "prepare_restore"
  static const BridgeBackupStatus RESTORING;  // "restoring"

  // Unset, number 0.
  constexpr BridgeBackupStatus() : Enumeration() {}
  // Set to value.
  constexpr explicit BridgeBackupStatus(BridgeBackupStatusType value) : Enumeration(value) {}

  BridgeBackupStatus* clone() const override { return new BridgeBackupStatus(*this); }

  static const EnumerationTable<BridgeBackupStatus>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
