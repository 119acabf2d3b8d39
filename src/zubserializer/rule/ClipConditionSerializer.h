// ClipConditionSerializer writes a ClipCondition (DOMAIN_TYPE_CLIP_CONDITION),
// whatever the option: "address", "operator" (its CLIP text) and "value", each
// left out when absent ("none" when unset). Stateless; any thread.
#pragma once

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class ClipConditionSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

}  // namespace zubsdk
