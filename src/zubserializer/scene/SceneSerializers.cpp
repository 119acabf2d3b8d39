/*
 * Writes scenes, their app data, the light states inside them and the body that recalls a scene.
 * The 1.11.0 writer extends the older one: it takes the node the base class built and appends its
 * own keys, so the shared keys come first. Nested parts are produced by the smaller writers here,
 * named with their key and then moved into the parent node. Light states end up in
 * LightStateSerializer, which holds the key order for them.
 */
#include "src/zubserializer/scene/SceneSerializers.h"

#include <utility>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/SceneAppData.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/light/LightStateSerializer.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

// Joins the null, type and class checks, so callers need to test only for a null answer.
const Scene* scene_of(const IDomainObject* object) {
  return object != nullptr && object->is_of_type(DOMAIN_TYPE_SCENE) ? dynamic_cast<const Scene*>(object) : nullptr;
}

// True only for a value that is present and not None; node names are taken only from such
// identifiers.
bool scene_serializers_is_set(const clip::String* value) { return value != nullptr && !(*value == clip::None()); }

// Skips only a null part. An empty object is still added, unlike in LightSerializer, so a caller
// that wants no empty member must check beforehand.
void scene_serializers_add_part(const char* key, std::unique_ptr<zubsdk_lib::JSONNode> part, zubsdk_lib::JSONNode* node) {
  if (part != nullptr) {
    part->set_name(key);
    node->push_back(std::move(*part));
  }
}

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> SceneSerializer::serialize(const IDomainObject* object,
                                                                 SerializeOption option) const {
  const Scene* scene = scene_of(object);
  if (scene == nullptr) {
    return nullptr;
  }
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  add_to_json(A::NAME, scene->get_name(), node.get());
  add_to_json(A::LIGHTS, scene->get_light_identifiers(), node.get());
  add_to_json(A::TRANSITION_TIME, scene->get_transition_time(), node.get());
  if (option == SERIALIZE_OPTION_ALL) {
    add_to_json(A::ACTIVE, scene->get_is_active(), node.get());
    // The node name is the key the scene gets once the node is appended to a parent object. An
    // unset identifier leaves the node without this name.
    if (scene_serializers_is_set(scene->get_identifier())) {
      node->set_name(scene->get_identifier()->get());
    }
  }
  return node;
}

std::unique_ptr<zubsdk_lib::JSONNode> SceneSerializer_1_11_0::serialize(const IDomainObject* object,
                                                                        SerializeOption option) const {
  // The qualified call runs the base version; an unqualified one would call this override again.
  // It also checks the object, so scene_of below cannot give null once a node exists.
  std::unique_ptr<zubsdk_lib::JSONNode> node = SceneSerializer::serialize(object, option);
  if (node == nullptr) {
    return nullptr;
  }
  const Scene* scene = scene_of(object);
  const bool all = option == SERIALIZE_OPTION_ALL;
  if (all) {
    add_to_json(A::RECYCLE, scene->get_recycle(), node.get());
  } else if (option == SERIALIZE_OPTION_CREATE) {
    // Stands in only for an absent value and has to outlive the add_to_json call that may read it
    // through the pointer. A recycle value held by the scene wins, even true.
    const clip::Boolean no_recycle(false);
    add_to_json(A::RECYCLE, scene->get_recycle() != nullptr ? scene->get_recycle() : &no_recycle, node.get());
  }
  add_to_json(A::PICTURE, scene->get_picture(), node.get());
  add_to_json(A::STORE_LIGHT_STATE, scene->get_store_light_state(), node.get());
  const SceneAppData* app_data = scene->get_scene_app_data();
  // Checked here because the app data writer gives {} when both values are absent, and the helper
  // would add that as an empty member.
  if (app_data != nullptr && (app_data->get_version() != nullptr || app_data->get_data() != nullptr)) {
    scene_serializers_add_part(A::APP_DATA, SceneAppDataSerializer_1_11_0().serialize(app_data, option), node.get());
  }
  // Request bodies end here; the keys below are for the stored snapshot.
  if (!all) {
    return node;
  }
  add_to_json(A::OWNER, scene->get_owner(), node.get());
  add_to_json(A::LOCKED, scene->get_locked(), node.get());
  add_to_json(A::LAST_UPDATED, scene->get_last_updated(), node.get());
  add_to_json(A::VERSION, scene->get_version(), node.get());
  const Scene::Lights* lights = scene->get_lights();
  if (lights != nullptr) {
    // An object and not an array, since each state is found by the identifier of its light. With
    // lights 1 and 3 holding a state and light 2 holding none, the members are "1" and "3".
    zubsdk_lib::JSONNode states(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
    states.set_name(A::LIGHT_STATES);
    for (const LightPoint* light : lights->elements()) {
      // A light without a set identifier is skipped, as its state would have no key to stand
      // under.
      if (light == nullptr || light->get_state() == nullptr || !scene_serializers_is_set(light->get_identifier())) {
        continue;
      }
      if (std::unique_ptr<zubsdk_lib::JSONNode> state =
              SceneLightStateSerializer().serialize(light->get_state(), SERIALIZE_OPTION_ALL)) {
        state->set_name(light->get_identifier()->get());
        states.push_back(std::move(*state));
      }
    }
    // Avoids an empty "lightstates" when the scene has lights but none gave a state.
    if (!states.empty()) {
      node->push_back(std::move(states));
    }
  }
  return node;
}

// The option is ignored, so the caller's choice of option does not change the app data.
std::unique_ptr<zubsdk_lib::JSONNode> SceneAppDataSerializer_1_11_0::serialize(const IDomainObject* object,
                                                                               SerializeOption) const {
  const auto* app_data = object != nullptr && object->is_of_type(DOMAIN_TYPE_SCENE_APP_DATA)
                             ? dynamic_cast<const SceneAppData*>(object)
                             : nullptr;
  if (app_data == nullptr) {
    return nullptr;
  }
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  add_to_json(A::VERSION, app_data->get_version(), node.get());
  add_to_json(A::DATA, app_data->get_data(), node.get());
  return node;
}

std::unique_ptr<zubsdk_lib::JSONNode> SceneLightStateSerializer::serialize(const IDomainObject* object,
                                                                           SerializeOption option) const {
  // Option has no effect here, because the scene form returns before reading it.
  return LightStateSerializer::serialize_light_state(object, option, true);
}

std::unique_ptr<zubsdk_lib::JSONNode> RecallSceneSerializer::serialize(const IDomainObject* object,
                                                                       SerializeOption) const {
  const Scene* scene = scene_of(object);
  if (scene == nullptr) {
    return nullptr;
  }
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  // Only the identifier is read, so a scene object holding nothing else is enough for a recall.
  add_to_json(A::SCENE, scene->get_identifier(), node.get());
  return node;
}

}  // namespace zubsdk
