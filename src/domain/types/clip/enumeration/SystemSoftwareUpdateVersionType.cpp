/*
 * Holds the constant table that links the two update attribute generations to their names and CLIP
 * texts.
 */
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateVersionType.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

namespace {

// The numbers start at 0, so V1 is 0 and V2 is 1: do not take the number for the generation.
// Member pointers are null, as no static objects exist.
constexpr EnumerationMember<Enumeration<SystemSoftwareUpdateVersionType>> SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_MEMBERS[] = {
    {nullptr, SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V1, "V1", Constants::Value::V1, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2, "V2", Constants::Value::V2, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<Enumeration<SystemSoftwareUpdateVersionType>> SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_TABLE(SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_MEMBERS);

}  // namespace

const EnumerationTable<Enumeration<SystemSoftwareUpdateVersionType>>& get_system_software_update_version_table() { return SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_TABLE; }

}  // namespace clip
}  // namespace zubsdk
