/*
 * Writes a light's configuration as a JSON object that holds its name and, with ALL, also the
 * values describing the device, such as model and software version.
 */
#include "src/zubserializer/light/LightConfigurationSerializer.h"

#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> LightConfigurationSerializer::serialize(const IDomainObject* object,
                                                                              SerializeOption option) const {
  // The node is made before the object is checked because a null object or one of another kind is
  // answered with this empty object, not with null. Callers cannot use a null test to detect a
  // wrong kind here.
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  const auto* configuration = object != nullptr && object->is_of_type(DOMAIN_TYPE_LIGHT_CONFIGURATION)
                                  ? dynamic_cast<const LightConfiguration*>(object)
                                  : nullptr;
  if (configuration == nullptr) {
    return node;
  }
  zubsdk_lib::JSONNode* json = node.get();
  add_to_json(A::NAME, configuration->get_name(), json);
  // Any option other than ALL ends with at most the name in the object.
  if (option == SERIALIZE_OPTION_ALL) {
    add_to_json(A::MODEL_ID, configuration->get_model_id(), json);
    add_to_json(A::UNIQUE_ID, configuration->get_unique_id(), json);
    add_to_json(A::MANUFACTURER_NAME, configuration->get_manufacturer_name(), json);
    add_to_json(A::SW_VERSION, configuration->get_sw_version(), json);
    add_to_json(A::LUMINAIRE_UNIQUE_ID, configuration->get_luminaire_unique_id(), json);
  }
  return node;
}

}  // namespace zubsdk
