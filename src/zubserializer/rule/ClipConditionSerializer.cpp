/*
 * Writes one rule condition as a flat JSON object, taking address, operator and value straight
 * from the condition.
 */
#include "src/zubserializer/rule/ClipConditionSerializer.h"

#include "src/domain/object/ClipCondition.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

std::unique_ptr<zubsdk_lib::JSONNode> ClipConditionSerializer::serialize(const IDomainObject* object,
                                                                         SerializeOption) const {
  if (object == nullptr || !object->is_of_type(DOMAIN_TYPE_CLIP_CONDITION)) {
    return nullptr;
  }
  const auto* condition = dynamic_cast<const ClipCondition*>(object);
  // The type check trusts what the object reports; the cast confirms its class before any getter
  // is used.
  if (condition == nullptr) {
    return nullptr;
  }
  // A condition that holds nothing still gives {}, so RuleSerializer counts it as an element of
  // its list.
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  serializer_util::add_to_json(clip::Constants::Attribute::ADDRESS, condition->get_address(), node.get());
  serializer_util::add_to_json(clip::Constants::Attribute::OPERATOR, condition->get_operator(), node.get());
  serializer_util::add_to_json(clip::Constants::Attribute::VALUE, condition->get_value(), node.get());
  return node;
}

}  // namespace zubsdk
