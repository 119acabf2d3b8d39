/*
 * Defines the static members for the backup error codes and the constant table through which
 * get_table() exposes them by number and name, without a CLIP text.
 */
#include "src/domain/types/clip/enumeration/BridgeBackupErrorCode.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const BridgeBackupErrorCode BridgeBackupErrorCode::NONE{BRIDGE_BACKUP_ERROR_CODE_TYPE_NONE};
const BridgeBackupErrorCode BridgeBackupErrorCode::EXPORT_FAILED{BRIDGE_BACKUP_ERROR_CODE_TYPE_EXPORT_FAILED};
const BridgeBackupErrorCode BridgeBackupErrorCode::IMPORT_FAILED{BRIDGE_BACKUP_ERROR_CODE_TYPE_IMPORT_FAILED};

namespace {

// The text is null and marked ENUMERATION_TEXT_USE_NONE in each row, since the code travels as a
// number. NONE shares number 0 with a default-constructed object but is set, so the number alone
// does not tell them apart.
constexpr EnumerationMember<BridgeBackupErrorCode> BRIDGE_BACKUP_ERROR_CODE_MEMBERS[] = {
    {&BridgeBackupErrorCode::NONE, BRIDGE_BACKUP_ERROR_CODE_TYPE_NONE, "NONE", nullptr, ENUMERATION_TEXT_USE_NONE},
    {&BridgeBackupErrorCode::EXPORT_FAILED, BRIDGE_BACKUP_ERROR_CODE_TYPE_EXPORT_FAILED, "EXPORT_FAILED", nullptr, ENUMERATION_TEXT_USE_NONE},
    {&BridgeBackupErrorCode::IMPORT_FAILED, BRIDGE_BACKUP_ERROR_CODE_TYPE_IMPORT_FAILED, "IMPORT_FAILED", nullptr, ENUMERATION_TEXT_USE_NONE},
};

constexpr EnumerationTable<BridgeBackupErrorCode> BRIDGE_BACKUP_ERROR_CODE_TABLE(BRIDGE_BACKUP_ERROR_CODE_MEMBERS);

}  // namespace

const EnumerationTable<BridgeBackupErrorCode>& BridgeBackupErrorCode::get_table() { return BRIDGE_BACKUP_ERROR_CODE_TABLE; }

}  // namespace clip
}  // namespace zubsdk
