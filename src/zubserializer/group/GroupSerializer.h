// GroupSerializer writes a Group (is_of_type 102): the body of a group
// creation (CREATE) or change (UPDATE), and a group of the stored snapshot
// (ALL, the node then named by the group's identifier when it has one).
//
// Keys in this order, each only when the group holds the value:
// - "name": every option;
// - "lights": every option, the identifiers in order (an unset or absent
//   entry as "none"; an empty list as []). A group read as incomplete gets
//   one trailing "none" so it reads back incomplete, unless its list already
//   holds such an entry (then writing and reading it again keeps the list as
//   it is);
// - "type": DEFAULT, ALL, CREATE;  "modelid", "uniqueid": ALL;
// - "class": every option;  "recycle": ALL, CREATE;
// - "state": ALL, when the state holds any_on or all_on;
// - "locations": when the group has a location list with elements, or an
//   empty one with ALL; one member per location with a light identifier;
// - "stream": when it holds active, proxy mode or proxy node, with ALL also
//   when it holds only an owner (GroupStreamSerializer).
// The group itself is not changed. Null for a null object or one that is
// not a group. Stateless; any thread.
#pragma once

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class GroupSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

}  // namespace zubsdk
