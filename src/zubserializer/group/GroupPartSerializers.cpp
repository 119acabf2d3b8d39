/*
 * Builds the JSON nodes that a group's writer hangs into its own object: two keyed objects and one
 * array for a light's position. Each serialize tests the kind with is_of_type, confirms it with
 * dynamic_cast and stops with null if either fails. The two object nodes come back without a name,
 * so the caller must name them before pushing them; the position array already carries its light
 * as its name.
 */
#include "src/zubserializer/group/GroupPartSerializers.h"

#include "src/domain/object/resource/GroupLightLocation.h"
#include "src/domain/object/resource/GroupState.h"
#include "src/domain/object/resource/GroupStream.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

std::unique_ptr<zubsdk_lib::JSONNode> new_object() {
  return std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
}

// Null and None differ here: null adds no element, None adds the NONE text and so keeps its place.
// With x 0.5 and z 1, a None y gives three elements and a null y gives two.
void add_coordinate(const clip::Double* value, zubsdk_lib::JSONNode* array) {
  if (value == nullptr) {
    return;
  }
  if (*value == clip::None()) {
    array->push_back(zubsdk_lib::JSONNode("", clip::Constants::Value::NONE));
  } else {
    array->push_back(zubsdk_lib::JSONNode("", value->get()));
  }
}

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> GroupStateSerializer::serialize(const IDomainObject* object,
                                                                      SerializeOption) const {
  const auto* state = object != nullptr && object->is_of_type(DOMAIN_TYPE_GROUP_STATE)
                          ? dynamic_cast<const GroupState*>(object)
                          : nullptr;
  if (state == nullptr) {
    return nullptr;
  }
  auto node = new_object();
  add_to_json(A::ANY_ON, state->get_any_on(), node.get());
  add_to_json(A::ALL_ON, state->get_all_on(), node.get());
  return node;
}

std::unique_ptr<zubsdk_lib::JSONNode> GroupStreamSerializer::serialize(const IDomainObject* object,
                                                                       SerializeOption option) const {
  const auto* stream = object != nullptr && object->is_of_type(GroupStream::DOMAIN_TYPE)
                           ? dynamic_cast<const GroupStream*>(object)
                           : nullptr;
  if (stream == nullptr) {
    return nullptr;
  }
  auto node = new_object();
  // The tests on option are independent: ALL passes both this one and the next, CREATE passes
  // neither, so a creation body can hold just the two proxy keys.
  if (option != SERIALIZE_OPTION_CREATE) {
    add_to_json(A::ACTIVE, stream->is_active(), node.get());
  }
  if (option == SERIALIZE_OPTION_ALL) {
    add_to_json(A::OWNER, stream->get_owner(), node.get());
  }
  add_to_json(A::PROXY_MODE, stream->get_proxy_mode(), node.get());
  add_to_json(A::PROXY_NODE, stream->get_proxy_node(), node.get());
  return node;
}

std::unique_ptr<zubsdk_lib::JSONNode> GroupLightLocationSerializer::serialize(const IDomainObject* object,
                                                                              SerializeOption) const {
  const auto* location = object != nullptr && object->is_of_type(GroupLightLocation::DOMAIN_TYPE)
                             ? dynamic_cast<const GroupLightLocation*>(object)
                             : nullptr;
  // The light identifier becomes the array's name, so without one there is no key to file the
  // position under. Only a null pointer is refused; an identifier equal to None passes and is
  // named with the NONE text below.
  if (location == nullptr || location->get_light_identifier() == nullptr) {
    return nullptr;
  }
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_ARRAY);
  const clip::String* light = location->get_light_identifier();
  node->set_name(*light == clip::None() ? clip::Constants::Value::NONE : light->get());
  // Elements carry no key of their own, so the order x, y, z of these calls is what tells them
  // apart.
  add_coordinate(location->get_x(), node.get());
  add_coordinate(location->get_y(), node.get());
  add_coordinate(location->get_z(), node.get());
  return node;
}

}  // namespace zubsdk
