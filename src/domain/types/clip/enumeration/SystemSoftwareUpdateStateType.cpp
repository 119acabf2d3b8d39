/*
 * Holds the constant table of names and CLIP texts for the bridge-wide update state, whose values
 * are plain Enumeration objects and not a class with static members.
 */
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateStateType.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

namespace {

// The first column is null because there are no member objects to point to. Code that walks this
// table must take the number from the second column and build its own value, not clone through the
// pointer.
constexpr EnumerationMember<Enumeration<SystemSoftwareUpdateStateType>> SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_MEMBERS[] = {
    {nullptr, SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN, "UNKNOWN", Constants::Value::UNKNOWN, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES, "NO_UPDATES", Constants::Value::NO_UPDATES, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING, "TRANSFERRING", Constants::Value::TRANSFERRING, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_ANY_READY_TO_INSTALL, "ANY_READY_TO_INSTALL", Constants::Value::ANY_READY_TO_INSTALL, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_ALL_READY_TO_INSTALL, "ALL_READY_TO_INSTALL", Constants::Value::ALL_READY_TO_INSTALL, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING, "INSTALLING", Constants::Value::INSTALLING, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<Enumeration<SystemSoftwareUpdateStateType>> SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_TABLE(SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_MEMBERS);

}  // namespace

// A free function takes the place of a static get_table(), as the enumeration has no class to hold
// one.
const EnumerationTable<Enumeration<SystemSoftwareUpdateStateType>>& get_system_software_update_state_table() { return SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_TABLE; }

}  // namespace clip
}  // namespace zubsdk
