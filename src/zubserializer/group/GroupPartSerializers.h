// The writers of a group's parts, used by GroupSerializer (they have no
// provider kind of their own). Each answers a new node owned by the caller,
// or null for a null object or one of another kind. Values follow the value
// writers of serializer_util. Stateless; any thread.
//
// - GroupStateSerializer: "any_on", "all_on" of a GroupState (161).
// - GroupStreamSerializer: of a GroupStream (118), "active" unless the
//   option is CREATE, "owner" only with ALL, "proxymode" and "proxynode"
//   always.
// - GroupLightLocationSerializer: the array [x, y, z] of a
//   GroupLightLocation (117), named by its light identifier (an absent
//   coordinate is left out); null without a light identifier.
#pragma once

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class GroupStateSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

class GroupStreamSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

class GroupLightLocationSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

}  // namespace zubsdk
