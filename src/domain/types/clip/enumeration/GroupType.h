// clip::GroupType is the kind of a group.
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

enum GroupTypeType : int32_t {
  GROUP_TYPE_TYPE_LIGHT_GROUP = 0,
  GROUP_TYPE_TYPE_LIGHT_SOURCE = 1,
  GROUP_TYPE_TYPE_LUMINAIRE = 2,
  GROUP_TYPE_TYPE_ROOM = 3,
  GROUP_TYPE_TYPE_ENTERTAINMENT = 4,
};

class GroupType : public Enumeration<GroupTypeType> {
 public:
  static const GroupType LIGHT_GROUP;  // "LightGroup"
  static const GroupType LIGHT_SOURCE;  // "LightSource"
  static const GroupType LUMINAIRE;  // "Luminaire"
  static const GroupType ROOM;  // "Room"
  static const GroupType ENTERTAINMENT;  // "Entertainment"

  // Unset, number 0.
  constexpr GroupType() : Enumeration() {}
  // Set to value.
  constexpr explicit GroupType(GroupTypeType value) : Enumeration(value) {}

  GroupType* clone() const override { return new GroupType(*this); }

  static const EnumerationTable<GroupType>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
