/*
 * Puts the sub address into the action JSON by overriding the hook that
 * ClipActionSerializer::serialize calls.
 */
#include "src/zubserializer/rule/RuleClipActionSerializer.h"

#include "src/domain/object/ClipAction.h"

namespace zubsdk {

const clip::String* RuleClipActionSerializer::get_address(const ClipAction& action) const {
  return action.get_sub_address();
}

}  // namespace zubsdk
