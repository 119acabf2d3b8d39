// clip::GroupClass is the room class of a group. "none" is NONE's text both
// ways, so a stored snapshot reads back as it was written.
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

enum GroupClassType : int32_t {
  GROUP_CLASS_TYPE_NONE = 0,
  GROUP_CLASS_TYPE_LIVING_ROOM = 1,
  GROUP_CLASS_TYPE_KITCHEN = 2,
  GROUP_CLASS_TYPE_DINING = 3,
  GROUP_CLASS_TYPE_BEDROOM = 4,
  GROUP_CLASS_TYPE_KIDS_BEDROOM = 5,
  GROUP_CLASS_TYPE_BATHROOM = 6,
  GROUP_CLASS_TYPE_NURSERY = 7,
  GROUP_CLASS_TYPE_RECREATION = 8,
  GROUP_CLASS_TYPE_OFFICE = 9,
  GROUP_CLASS_TYPE_GYM = 10,
  GROUP_CLASS_TYPE_HALLWAY = 11,
  GROUP_CLASS_TYPE_TOILET = 12,
  GROUP_CLASS_TYPE_FRONT_DOOR = 13,
  GROUP_CLASS_TYPE_GARAGE = 14,
  GROUP_CLASS_TYPE_TERRACE = 15,
  GROUP_CLASS_TYPE_GARDEN = 16,
  GROUP_CLASS_TYPE_DRIVEWAY = 17,
  GROUP_CLASS_TYPE_CARPORT = 18,
  GROUP_CLASS_TYPE_TV = 19,
  GROUP_CLASS_TYPE_FREE = 20,
  GROUP_CLASS_TYPE_OTHER = 21,
};

class GroupClass : public Enumeration<GroupClassType> {
 public:
  static const GroupClass NONE;  // "none"
  static const GroupClass LIVING_ROOM;  // "Living room"
  static const GroupClass KITCHEN;  // "Kitchen"
  static const GroupClass DINING;  // "Dining"
  static const GroupClass BEDROOM;  // "Bedroom"
  static const GroupClass KIDS_BEDROOM;  // "Kids bedroom"
  static const GroupClass BATHROOM;  // "Bathroom"
  static const GroupClass NURSERY;  // "Nursery"
  static const GroupClass RECREATION;  // "Recreation"
  static const GroupClass OFFICE;  // "Office"
  static const GroupClass GYM;  // "Gym"
  static const GroupClass HALLWAY;  // "Hallway"
  static const GroupClass TOILET;  // "Toilet"
  static const GroupClass FRONT_DOOR;  // "Front door"
  static const GroupClass GARAGE;  // "Garage"
  static const GroupClass TERRACE;  // "Terrace"
  static const GroupClass GARDEN;  // "Garden"
  static const GroupClass DRIVEWAY;  // "Driveway"
  static const GroupClass CARPORT;  // "Carport"
  static const GroupClass TV;  // "TV"
  static const GroupClass FREE;  // "Free"
  static const GroupClass OTHER;  // "Other"

  // Unset, number 0.
  constexpr GroupClass() : Enumeration() {}
  // Set to value.
  constexpr explicit GroupClass(GroupClassType value) : Enumeration(value) {}

  GroupClass* clone() const override { return new GroupClass(*this); }

  static const EnumerationTable<GroupClass>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
