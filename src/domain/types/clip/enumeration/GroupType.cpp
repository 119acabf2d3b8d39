/*
 * Defines the group kind constants and the table that pairs them with their CLIP texts, which JSON
 * code reaches through get_table().
 */
#include "src/domain/types/clip/enumeration/GroupType.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const GroupType GroupType::LIGHT_GROUP{GROUP_TYPE_TYPE_LIGHT_GROUP};
const GroupType GroupType::LIGHT_SOURCE{GROUP_TYPE_TYPE_LIGHT_SOURCE};
const GroupType GroupType::LUMINAIRE{GROUP_TYPE_TYPE_LUMINAIRE};
const GroupType GroupType::ROOM{GROUP_TYPE_TYPE_ROOM};
const GroupType GroupType::ENTERTAINMENT{GROUP_TYPE_TYPE_ENTERTAINMENT};

namespace {

// There is no NONE row: number 0 is LIGHT_GROUP, a real kind with the text "LightGroup". A
// default-constructed GroupType has number 0 as well, so code must check whether the value is set
// before it looks up the number, or an unset kind would pass for a light group.
constexpr EnumerationMember<GroupType> GROUP_TYPE_MEMBERS[] = {
    {&GroupType::LIGHT_GROUP, GROUP_TYPE_TYPE_LIGHT_GROUP, "LIGHT_GROUP", Constants::Value::LIGHT_GROUP, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupType::LIGHT_SOURCE, GROUP_TYPE_TYPE_LIGHT_SOURCE, "LIGHT_SOURCE", Constants::Value::LIGHT_SOURCE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupType::LUMINAIRE, GROUP_TYPE_TYPE_LUMINAIRE, "LUMINAIRE", Constants::Value::LUMINAIRE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupType::ROOM, GROUP_TYPE_TYPE_ROOM, "ROOM", Constants::Value::ROOM, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupType::ENTERTAINMENT, GROUP_TYPE_TYPE_ENTERTAINMENT, "ENTERTAINMENT", Constants::Value::ENTERTAINMENT, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<GroupType> GROUP_TYPE_TABLE(GROUP_TYPE_MEMBERS);

}  // namespace

const EnumerationTable<GroupType>& GroupType::get_table() { return GROUP_TYPE_TABLE; }

}  // namespace clip
}  // namespace zubsdk
