/*
 * Defines the room class constants of a group and the table that ties each one to its number, name
 * and CLIP text. Each constant is built from its enum number, then listed by address in a
 * file-local array, and the table made from that array is what get_table() returns. JSON code
 * finds a class by its text when reading and its text when writing, so the constants, the enum
 * numbers and the rows have to stay in step.
 */
#include "src/domain/types/clip/enumeration/GroupClass.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const GroupClass GroupClass::NONE{GROUP_CLASS_TYPE_NONE};
const GroupClass GroupClass::LIVING_ROOM{GROUP_CLASS_TYPE_LIVING_ROOM};
const GroupClass GroupClass::KITCHEN{GROUP_CLASS_TYPE_KITCHEN};
const GroupClass GroupClass::DINING{GROUP_CLASS_TYPE_DINING};
const GroupClass GroupClass::BEDROOM{GROUP_CLASS_TYPE_BEDROOM};
const GroupClass GroupClass::KIDS_BEDROOM{GROUP_CLASS_TYPE_KIDS_BEDROOM};
const GroupClass GroupClass::BATHROOM{GROUP_CLASS_TYPE_BATHROOM};
const GroupClass GroupClass::NURSERY{GROUP_CLASS_TYPE_NURSERY};
const GroupClass GroupClass::RECREATION{GROUP_CLASS_TYPE_RECREATION};
const GroupClass GroupClass::OFFICE{GROUP_CLASS_TYPE_OFFICE};
const GroupClass GroupClass::GYM{GROUP_CLASS_TYPE_GYM};
const GroupClass GroupClass::HALLWAY{GROUP_CLASS_TYPE_HALLWAY};
const GroupClass GroupClass::TOILET{GROUP_CLASS_TYPE_TOILET};
const GroupClass GroupClass::FRONT_DOOR{GROUP_CLASS_TYPE_FRONT_DOOR};
const GroupClass GroupClass::GARAGE{GROUP_CLASS_TYPE_GARAGE};
const GroupClass GroupClass::TERRACE{GROUP_CLASS_TYPE_TERRACE};
const GroupClass GroupClass::GARDEN{GROUP_CLASS_TYPE_GARDEN};
const GroupClass GroupClass::DRIVEWAY{GROUP_CLASS_TYPE_DRIVEWAY};
const GroupClass GroupClass::CARPORT{GROUP_CLASS_TYPE_CARPORT};
const GroupClass GroupClass::TV{GROUP_CLASS_TYPE_TV};
const GroupClass GroupClass::FREE{GROUP_CLASS_TYPE_FREE};
const GroupClass GroupClass::OTHER{GROUP_CLASS_TYPE_OTHER};

namespace {

// The name and the CLIP text are separate columns and often differ: KIDS_BEDROOM has number 5, the
// name "KIDS_BEDROOM" and the text "Kids bedroom", with a capital and a space. NONE is the
// exception in style, as its text "none" is all lower case and comes from a constant that other
// enumerations use too, so changing that constant changes their JSON as well. The first column
// points at the shared static object, which has to be cloned before it is given to a caller.
constexpr EnumerationMember<GroupClass> MEMBERS[] = {
    {&GroupClass::NONE, GROUP_CLASS_TYPE_NONE, "NONE", Constants::Value::NONE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::LIVING_ROOM, GROUP_CLASS_TYPE_LIVING_ROOM, "LIVING_ROOM", Constants::Value::LIVING_ROOM, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::KITCHEN, GROUP_CLASS_TYPE_KITCHEN, "KITCHEN", Constants::Value::KITCHEN, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::DINING, GROUP_CLASS_TYPE_DINING, "DINING", Constants::Value::DINING, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::BEDROOM, GROUP_CLASS_TYPE_BEDROOM, "BEDROOM", Constants::Value::BEDROOM, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::KIDS_BEDROOM, GROUP_CLASS_TYPE_KIDS_BEDROOM, "KIDS_BEDROOM", Constants::Value::KIDS_BEDROOM, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::BATHROOM, GROUP_CLASS_TYPE_BATHROOM, "BATHROOM", Constants::Value::BATHROOM, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::NURSERY, GROUP_CLASS_TYPE_NURSERY, "NURSERY", Constants::Value::NURSERY, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::RECREATION, GROUP_CLASS_TYPE_RECREATION, "RECREATION", Constants::Value::RECREATION, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::OFFICE, GROUP_CLASS_TYPE_OFFICE, "OFFICE", Constants::Value::OFFICE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::GYM, GROUP_CLASS_TYPE_GYM, "GYM", Constants::Value::GYM, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::HALLWAY, GROUP_CLASS_TYPE_HALLWAY, "HALLWAY", Constants::Value::HALLWAY, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::TOILET, GROUP_CLASS_TYPE_TOILET, "TOILET", Constants::Value::TOILET, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::FRONT_DOOR, GROUP_CLASS_TYPE_FRONT_DOOR, "FRONT_DOOR", Constants::Value::FRONT_DOOR, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::GARAGE, GROUP_CLASS_TYPE_GARAGE, "GARAGE", Constants::Value::GARAGE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::TERRACE, GROUP_CLASS_TYPE_TERRACE, "TERRACE", Constants::Value::TERRACE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::GARDEN, GROUP_CLASS_TYPE_GARDEN, "GARDEN", Constants::Value::GARDEN, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::DRIVEWAY, GROUP_CLASS_TYPE_DRIVEWAY, "DRIVEWAY", Constants::Value::DRIVEWAY, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::CARPORT, GROUP_CLASS_TYPE_CARPORT, "CARPORT", Constants::Value::CARPORT, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::TV, GROUP_CLASS_TYPE_TV, "TV", Constants::Value::TV, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::FREE, GROUP_CLASS_TYPE_FREE, "FREE", Constants::Value::FREE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&GroupClass::OTHER, GROUP_CLASS_TYPE_OTHER, "OTHER", Constants::Value::OTHER, ENUMERATION_TEXT_USE_READ_WRITE},
};

// Being constexpr, the table needs constant expressions throughout: the addresses of static
// objects qualify, and the texts must be compile-time constants too. The short names MEMBERS and
// TABLE are local to this file through the unnamed namespace.
constexpr EnumerationTable<GroupClass> TABLE(MEMBERS);

}  // namespace

// Usable from other static initialisers, since the table is ready before any dynamic
// initialisation runs.
const EnumerationTable<GroupClass>& GroupClass::get_table() { return TABLE; }

}  // namespace clip
}  // namespace zubsdk
