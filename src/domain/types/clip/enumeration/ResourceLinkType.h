// clip::ResourceLinkType is the kind of a resource link. NONE has no text.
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

enum ResourceLinkTypeEnum : int32_t {
  RESOURCE_LINK_TYPE_ENUM_NONE = 0,
  RESOURCE_LINK_TYPE_ENUM_LINK = 1,
};

class ResourceLinkType : public Enumeration<ResourceLinkTypeEnum> {
 public:
  static const ResourceLinkType NONE;
  static const ResourceLinkType LINK;  // "Link"

  // Unset, number 0.
  constexpr ResourceLinkType() : Enumeration() {}
  // Set to value.
  constexpr explicit ResourceLinkType(ResourceLinkTypeEnum value) : Enumeration(value) {}

  ResourceLinkType* clone() const override { return new ResourceLinkType(*this); }

  static const EnumerationTable<ResourceLinkType>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
