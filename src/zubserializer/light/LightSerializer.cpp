/*
 * Builds the JSON of a light by letting the configuration writer create the object and then, for
 * ALL, appending the state and software update parts to that same object. The part writers are
 * temporaries without state, so the node under construction is all that passes between the steps.
 * The configuration step has to come first, because serialize_all extends a node and does nothing
 * without one.
 */
#include "src/zubserializer/light/LightSerializer.h"

#include <utility>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/DeviceSoftwareUpdateSerializer.h"
#include "src/zubserializer/light/LightConfigurationSerializer.h"
#include "src/zubserializer/light/LightStateSerializer.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;

// Appends part under key when it is a non-empty object; false otherwise.
bool light_serializer_add_part(const char* key, std::unique_ptr<zubsdk_lib::JSONNode> part, zubsdk_lib::JSONNode* node) {
  // A part writer answers null for a missing object and {} for one that holds nothing; both leave
  // the key out.
  if (part == nullptr || !part->is_object() || part->empty()) {
    return false;
  }
  // The key is set first, because the node is moved from in the next step.
  part->set_name(key);
  node->push_back(std::move(*part));
  return true;
}

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> LightSerializer::serialize(const IDomainObject* object,
                                                                 SerializeOption option) const {
  if (object == nullptr || !object->is_of_type(DOMAIN_TYPE_LIGHT)) {
    return nullptr;
  }
  const auto* light = dynamic_cast<const LightPoint*>(object);
  // Guards against an object that reports the light type but is of another class.
  if (light == nullptr) {
    return nullptr;
  }
  std::unique_ptr<zubsdk_lib::JSONNode> node =
      LightConfigurationSerializer().serialize(light->get_configuration(), option);
  if (option == SERIALIZE_OPTION_ALL) {
    serialize_all(*light, node.get());
  }
  return node;
}

void LightSerializer::serialize_all(const LightPoint& light, zubsdk_lib::JSONNode* node) {
  if (node == nullptr) {
    return;
  }
  if (light_serializer_add_part(A::STATE, LightStateSerializer().serialize(light.get_state(), SERIALIZE_OPTION_ALL), node)) {
    const clip::String* identifier = light.get_identifier();
    if (identifier != nullptr && !(*identifier == clip::None())) {
      node->set_name(identifier->get());
    }
  }
  light_serializer_add_part(A::SW_UPDATE,
           DeviceSoftwareUpdateSerializer().serialize(light.get_device_software_update(), SERIALIZE_OPTION_ALL), node);
}

}  // namespace zubsdk
