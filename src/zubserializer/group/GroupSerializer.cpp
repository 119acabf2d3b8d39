/*
 * Assembles a group's JSON object from its plain values, its light list and the nodes made by the
 * part writers. The option decides which keys are tried, and the calls run in the order the keys
 * appear in the result. Nested parts are built completely, given their key and then moved into the
 * object, so nothing may be added to them after the push.
 */
#include "src/zubserializer/group/GroupSerializer.h"

#include <utility>

#include "src/domain/object/resource/Group.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/group/GroupPartSerializers.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

// Treats a null pointer and a None value alike. The null test must stay first, because the
// comparison dereferences the pointer.
bool group_serializer_is_unset(const clip::String* value) { return value == nullptr || *value == clip::None(); }
// Looks at the pointer alone, so a Boolean equal to None still counts as held.
bool holds(const clip::Boolean* value) { return value != nullptr; }

// "lights" as the array writer writes it, with one more "none" for a group
// read as incomplete whose list holds no unset entry yet: the marker makes
// it read back incomplete, and is not added twice when a group read back is
// written again.
void add_lights(const Group& group, zubsdk_lib::JSONNode* node) {
  const Group::LightIdentifiers* lights = group.get_light_identifiers();
  // A null list leaves the key out altogether, whereas a list equal to None goes on and yields an
  // array without identifiers.
  if (lights == nullptr) {
    return;
  }
  zubsdk_lib::JSONNode array(zubsdk_lib::JSON_NODE_TYPE_ARRAY);
  array.set_name(A::LIGHTS);
  bool holds_unset = false;
  if (!(*lights == clip::None())) {
    for (const clip::String* identifier : lights->get()) {
      if (group_serializer_is_unset(identifier)) {
        holds_unset = true;
        array.push_back(zubsdk_lib::JSONNode("", clip::Constants::Value::NONE));
      } else {
        array.push_back(zubsdk_lib::JSONNode("", identifier->get()));
      }
    }
  }
  const clip::Boolean* complete = group.get_is_complete();
  // Only a flag that is really false adds the marker; null and None do not. An incomplete group
  // with lights 1 and 2 gives "1", "2", "none", while one with light 1 and an unset entry already
  // ends as "1", "none" and gets nothing more.
  if (complete != nullptr && !(*complete == clip::None()) && !complete->get() && !holds_unset) {
    array.push_back(zubsdk_lib::JSONNode("", clip::Constants::Value::NONE));
  }
  node->push_back(std::move(array));
}

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> GroupSerializer::serialize(const IDomainObject* object,
                                                                 SerializeOption option) const {
  const auto* group =
      object != nullptr && object->is_of_type(DOMAIN_TYPE_GROUP) ? dynamic_cast<const Group*>(object) : nullptr;
  if (group == nullptr) {
    return nullptr;
  }
  const bool all = option == SERIALIZE_OPTION_ALL;
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  zubsdk_lib::JSONNode* json = node.get();
  add_to_json(A::NAME, group->get_name(), json);
  add_lights(*group, json);
  if (option == SERIALIZE_OPTION_DEFAULT || all || option == SERIALIZE_OPTION_CREATE) {
    add_to_json(A::TYPE, group->get_group_type(), json);
  }
  if (all) {
    const clip::String* identifier = group->get_identifier();
    // The identifier names the group's node itself and is not a key inside it, so the node can be
    // pushed as it is into an object keyed by identifiers. An unset identifier leaves the node
    // unnamed.
    if (!group_serializer_is_unset(identifier)) {
      json->set_name(identifier->get());
    }
    add_to_json(A::MODEL_ID, group->get_model_id(), json);
    add_to_json(A::UNIQUE_ID, group->get_unique_id(), json);
  }
  add_to_json(A::GROUP_CLASS, group->get_group_class(), json);
  if (all || option == SERIALIZE_OPTION_CREATE) {
    add_to_json(A::RECYCLE, group->get_recycle(), json);
  }
  const GroupState* state = group->get_group_state();
  // Checking both flags first keeps an empty state object out of the result when the state holds
  // neither.
  if (all && state != nullptr && (holds(state->get_any_on()) || holds(state->get_all_on()))) {
    if (std::unique_ptr<zubsdk_lib::JSONNode> written = GroupStateSerializer().serialize(state, option)) {
      written->set_name(A::STATE);
      json->push_back(std::move(*written));
    }
  }
  const Group::LightLocations* locations = group->get_light_locations();
  if (locations != nullptr) {
    const zubsdk_lib::Vector<GroupLightLocation*> elements = locations->get();
    // The test counts list entries, not written positions. A list whose single location has no
    // light identifier therefore still gives an empty object with any option, while an empty list
    // gives one with ALL alone.
    if (!elements.empty() || all) {
      zubsdk_lib::JSONNode written(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
      written.set_name(A::LOCATIONS);
      for (const GroupLightLocation* location : elements) {
        // The position arrives already named by its light, so unlike the state and the stream it
        // is pushed without set_name. A null answer skips that entry and the loop goes on.
        if (std::unique_ptr<zubsdk_lib::JSONNode> position = GroupLightLocationSerializer().serialize(location, option)) {
          written.push_back(std::move(*position));
        }
      }
      json->push_back(std::move(written));
    }
  }
  const GroupStream* stream = group->get_stream();
  // An owner on its own counts only with ALL, since the stream writer leaves it out for the other
  // options and the object would have nothing to show.
  if (stream != nullptr &&
      (stream->is_active() != nullptr || stream->get_proxy_mode() != nullptr || stream->get_proxy_node() != nullptr ||
       (all && stream->get_owner() != nullptr))) {
    if (std::unique_ptr<zubsdk_lib::JSONNode> written = GroupStreamSerializer().serialize(stream, option)) {
      written->set_name(A::STREAM);
      json->push_back(std::move(*written));
    }
  }
  return node;
}

}  // namespace zubsdk
