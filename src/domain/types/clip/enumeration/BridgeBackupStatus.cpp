/*
 * Defines the static backup status members and the constant table that describes them. Each row
 * joins a member's address to its number, its name and the CLIP text taken from Constants::Value,
 * marked for both reading and writing. get_table() hands the table out by reference.
 */
#include "src/domain/types/clip/enumeration/BridgeBackupStatus.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const BridgeBackupStatus BridgeBackupStatus::NONE{BRIDGE_BACKUP_STATUS_TYPE_NONE};
const BridgeBackupStatus BridgeBackupStatus::IDLE{BRIDGE_BACKUP_STATUS_TYPE_IDLE};
const BridgeBackupStatus BridgeBackupStatus::START_MIGRATION{BRIDGE_BACKUP_STATUS_TYPE_START_MIGRATION};
const BridgeBackupStatus BridgeBackupStatus::FILEREADY_DISABLED{BRIDGE_BACKUP_STATUS_TYPE_FILEREADY_DISABLED};
const BridgeBackupStatus BridgeBackupStatus::PREPARE_RESTORE{BRIDGE_BACKUP_STATUS_TYPE_PREPARE_RESTORE};
const BridgeBackupStatus BridgeBackupStatus::RESTORING{BRIDGE_BACKUP_STATUS_TYPE_RESTORING};

namespace {

// A new status needs an enumerator, a static member and a row here; without the row, the table
// does not list it.
constexpr EnumerationMember<BridgeBackupStatus> BRIDGE_BACKUP_STATUS_MEMBERS[] = {
    {&BridgeBackupStatus::NONE, BRIDGE_BACKUP_STATUS_TYPE_NONE, "NONE", Constants::Value::NONE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&BridgeBackupStatus::IDLE, BRIDGE_BACKUP_STATUS_TYPE_IDLE, "IDLE", Constants::Value::IDLE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&BridgeBackupStatus::START_MIGRATION, BRIDGE_BACKUP_STATUS_TYPE_START_MIGRATION, "START_MIGRATION", Constants::Value::START_MIGRATION, ENUMERATION_TEXT_USE_READ_WRITE},
    {&BridgeBackupStatus::FILEREADY_DISABLED, BRIDGE_BACKUP_STATUS_TYPE_FILEREADY_DISABLED, "FILEREADY_DISABLED", Constants::Value::FILEREADY_DISABLED, ENUMERATION_TEXT_USE_READ_WRITE},
    {&BridgeBackupStatus::PREPARE_RESTORE, BRIDGE_BACKUP_STATUS_TYPE_PREPARE_RESTORE, "PREPARE_RESTORE", Constants::Value::PREPARE_RESTORE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&BridgeBackupStatus::RESTORING, BRIDGE_BACKUP_STATUS_TYPE_RESTORING, "RESTORING", Constants::Value::RESTORING, ENUMERATION_TEXT_USE_READ_WRITE},
};

// Being constexpr, the table must be computable at compile time or the build fails, so get_table()
// can be called from another file's static initialiser.
constexpr EnumerationTable<BridgeBackupStatus> BRIDGE_BACKUP_STATUS_TABLE(BRIDGE_BACKUP_STATUS_MEMBERS);

}  // namespace

// The table is local to this source file, so other files reach it through this reference, which
// stays valid for the whole program.
const EnumerationTable<BridgeBackupStatus>& BridgeBackupStatus::get_table() { return BRIDGE_BACKUP_STATUS_TABLE; }

}  // namespace clip
}  // namespace zubsdk
