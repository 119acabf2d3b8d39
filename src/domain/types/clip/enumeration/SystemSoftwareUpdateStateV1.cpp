/*
 * Defines the four update state objects of a first-generation bridge and the constant table that
 * lists them by number and name, without CLIP texts.
 */
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateStateV1.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const SystemSoftwareUpdateStateV1 SystemSoftwareUpdateStateV1::NO_UPDATE_AVAILABLE{SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_NO_UPDATE_AVAILABLE};
const SystemSoftwareUpdateStateV1 SystemSoftwareUpdateStateV1::DOWNLOADING_UPDATES{SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_DOWNLOADING_UPDATES};
const SystemSoftwareUpdateStateV1 SystemSoftwareUpdateStateV1::READY_FOR_INSTALL{SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_READY_FOR_INSTALL};
const SystemSoftwareUpdateStateV1 SystemSoftwareUpdateStateV1::INSTALLING_UPDATES{SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_INSTALLING_UPDATES};

namespace {

// Every text is null and marked ENUMERATION_TEXT_USE_NONE, since this state travels as a number:
// READY_FOR_INSTALL is 2 in JSON, not a word. The numbers are therefore part of the bridge's
// format, and renumbering the enumerators would change what is read and written. The names in the
// third column are not CLIP texts.
constexpr EnumerationMember<SystemSoftwareUpdateStateV1> SYSTEM_SOFTWARE_UPDATE_STATE_V1_MEMBERS[] = {
    {&SystemSoftwareUpdateStateV1::NO_UPDATE_AVAILABLE, SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_NO_UPDATE_AVAILABLE, "NO_UPDATE_AVAILABLE", nullptr, ENUMERATION_TEXT_USE_NONE},
    {&SystemSoftwareUpdateStateV1::DOWNLOADING_UPDATES, SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_DOWNLOADING_UPDATES, "DOWNLOADING_UPDATES", nullptr, ENUMERATION_TEXT_USE_NONE},
    {&SystemSoftwareUpdateStateV1::READY_FOR_INSTALL, SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_READY_FOR_INSTALL, "READY_FOR_INSTALL", nullptr, ENUMERATION_TEXT_USE_NONE},
    {&SystemSoftwareUpdateStateV1::INSTALLING_UPDATES, SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_INSTALLING_UPDATES, "INSTALLING_UPDATES", nullptr, ENUMERATION_TEXT_USE_NONE},
};

constexpr EnumerationTable<SystemSoftwareUpdateStateV1> SYSTEM_SOFTWARE_UPDATE_STATE_V1_TABLE(SYSTEM_SOFTWARE_UPDATE_STATE_V1_MEMBERS);

}  // namespace

// The table is private to this source file, so this is the way for other code to reach it; the
// reference stays valid for the whole run.
const EnumerationTable<SystemSoftwareUpdateStateV1>& SystemSoftwareUpdateStateV1::get_table() { return SYSTEM_SOFTWARE_UPDATE_STATE_V1_TABLE; }

}  // namespace clip
}  // namespace zubsdk
