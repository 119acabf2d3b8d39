/*
 * Writes a CLIP action as JSON, with the stored body text parsed into a real subtree instead of
 * being sent as a quoted string. serialize does the whole job but takes the address from the
 * virtual get_address, so a subclass can change that value and inherit the rest.
 */
#include "src/zubserializer/rule/ClipActionSerializer.h"

#include "src/domain/object/ClipAction.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/serializer_util.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace {

// Goes through the same parser as a real body, so an action without one still writes "body" as {}.
constexpr const char EMPTY_BODY[] = "{}";

}  // namespace

const clip::String* ClipActionSerializer::get_address(const ClipAction& action) const { return action.get_address(); }

std::unique_ptr<zubsdk_lib::JSONNode> ClipActionSerializer::serialize(const IDomainObject* object,
                                                                      SerializeOption) const {
  if (object == nullptr || !object->is_of_type(DOMAIN_TYPE_CLIP_ACTION)) {
    return nullptr;
  }
  const auto* action = dynamic_cast<const ClipAction*>(object);
  if (action == nullptr) {
    return nullptr;
  }
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  serializer_util::add_to_json(clip::Constants::Attribute::ADDRESS, get_address(*action), node.get());
  serializer_util::add_to_json(clip::Constants::Attribute::METHOD, action->get_method(), node.get());

  const clip::String* body = action->get_body();
  const char* body_text = body == nullptr || *body == clip::None() ? EMPTY_BODY : body->get();
  // A body text of {"on":true} becomes the member "body":{"on":true}. When parsing fails, the
  // address and method already written are kept.
  std::unique_ptr<zubsdk_lib::JSONNode> body_node = zubsdk_lib::JSONWorker::parse(body_text);
  if (body_node == nullptr) {
    zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE
                         << "ClipActionParser: invalid json" << zubsdk_lib::log::endl;
    return node;
  }
  body_node->set_name(clip::Constants::Attribute::BODY);
  node->push_back(std::move(*body_node));
  return node;
}

}  // namespace zubsdk
