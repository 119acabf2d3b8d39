// RuleClipActionSerializer writes the actions of a rule: as
// ClipActionSerializer, but the address is the action's sub address (the
// path below "/api/<user name>"), the form rules keep. Stateless; any thread.
#pragma once

#include "src/zubserializer/rule/ClipActionSerializer.h"

namespace zubsdk {

class RuleClipActionSerializer : public ClipActionSerializer {
 public:
  // The action's sub address.
  const clip::String* get_address(const ClipAction& action) const override;
};

}  // namespace zubsdk
