// clip::BridgeBackupErrorCode is the error code of the bridge's last backup.
// Travels as a JSON number.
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

enum BridgeBackupErrorCodeType : int32_t {
  BRIDGE_BACKUP_ERROR_CODE_TYPE_NONE = 0,
  BRIDGE_BACKUP_ERROR_CODE_TYPE_EXPORT_FAILED = 1,
  BRIDGE_BACKUP_ERROR_CODE_TYPE_IMPORT_FAILED = 2,
};

class BridgeBackupErrorCode : public Enumeration<BridgeBackupErrorCodeType> {
 public:
  static const BridgeBackupErrorCode NONE;
  static const BridgeBackupErrorCode EXPORT_FAILED;
  static const BridgeBackupErrorCode IMPORT_FAILED;

  // Unset, number 0.
  constexpr BridgeBackupErrorCode() : Enumeration() {}
  // Set to value.
  constexpr explicit BridgeBackupErrorCode(BridgeBackupErrorCodeType value) : Enumeration(value) {}

  BridgeBackupErrorCode* clone() const override { return new BridgeBackupErrorCode(*this); }

  static const EnumerationTable<BridgeBackupErrorCode>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
