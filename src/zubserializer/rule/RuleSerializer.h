// RuleSerializer writes a Rule (DOMAIN_TYPE_RULE). Which keys each option
// writes, in this order (an absent value writes no key, an unset one "none"):
//
//   key              DEFAULT  ALL  CREATE  UPDATE
//   name               yes    yes   yes     yes
//   owner                     yes
//   lasttriggered             yes
//   created                   yes
//   timestriggered            yes
//   status                    yes           only ENABLED or DISABLED
//   recycle                   yes   yes
//   conditions         yes    yes   yes     yes
//   actions            yes    yes   yes     yes
//
// An option outside the list writes as DEFAULT. "conditions" holds each
// condition as ClipConditionSerializer writes it, "actions" each action as
// RuleClipActionSerializer writes it (with its sub address); each list is
// written only when it gives at least one element, so an empty list writes
// no key. Stateless; any thread.
#pragma once

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class RuleSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

}  // namespace zubsdk
