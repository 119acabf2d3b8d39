// ClipActionSerializer writes a ClipAction (DOMAIN_TYPE_CLIP_ACTION), whatever
// the option: "address" (get_address: the whole address here), "method"
// (absent: no key; unset: "none") and "body", the action's JSON body text as
// JSON ("{}" when the body is absent or unset). A body text that is not one
// JSON object or array is logged ("ClipActionParser: invalid json") and the
// action is written without "body".
//
// Schedules write their command with it; RuleClipActionSerializer writes the
// actions of rules. Stateless; any thread.
#pragma once

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class ClipAction;

class ClipActionSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;

  // The address written for action (borrowed; the answer lives as long as
  // the action's address): its whole address.
  virtual const clip::String* get_address(const ClipAction& action) const;
};

}  // namespace zubsdk
