/*
 * Turns a sensor configuration into a JSON object, choosing keys by the option and by the sub type
 * last stored in the serializer. That sub type has to be set before serialize runs, since it is
 * not read from the configuration. A family's serializer runs this one first and appends its own
 * keys to the result.
 */
#include "src/zubserializer/sensor/AbstractSensorConfigurationSerializer.h"

#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

AbstractSensorConfigurationSerializer::AbstractSensorConfigurationSerializer() = default;

AbstractSensorConfigurationSerializer::~AbstractSensorConfigurationSerializer() = default;

std::unique_ptr<zubsdk_lib::JSONNode> AbstractSensorConfigurationSerializer::serialize(const IDomainObject* object,
                                                                                       SerializeOption option) const {
  // An object that reports the type but is of another class fails the cast, and ends in null like
  // a wrong type.
  const auto* configuration = object != nullptr && object->is_of_type(DOMAIN_TYPE_SENSOR_CONFIGURATION)
                                  ? dynamic_cast<const SensorConfiguration*>(object)
                                  : nullptr;
  if (configuration == nullptr) {
    return nullptr;
  }
  const bool all = option == SERIALIZE_OPTION_ALL;
  const bool update = option == SERIALIZE_OPTION_UPDATE;
  const bool clip_sensor = _sensor_sub_type == SENSOR_SUB_TYPE_CLIP;
  const bool zll_sensor = _sensor_sub_type == SENSOR_SUB_TYPE_ZLL;

  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  zubsdk_lib::JSONNode* json = node.get();
  add_to_json(A::ON, configuration->is_on(), json);
  if (all) {
    add_to_json(A::REACHABLE, configuration->is_reachable(), json);
  }
  // Only UPDATE looks at the sub type: with it still unknown, UPDATE leaves the battery out while
  // CREATE writes it.
  if (all || option == SERIALIZE_OPTION_CREATE || (update && clip_sensor)) {
    add_to_json(A::BATTERY, configuration->get_battery(), json);
  }
  add_to_json(A::ALERT, configuration->get_alert(), json);
  if ((all || update) && zll_sensor) {
    add_to_json(A::USERTEST, configuration->get_usertest(), json);
    add_to_json(A::LED_INDICATION, configuration->get_led_indication(), json);
  }
  add_to_json(A::URL, configuration->get_url(), json);
  // An UPDATE of a configuration that holds only reachable writes no key and ends here, so the
  // caller gets null, not {}.
  if (node->empty()) {
    return nullptr;
  }
  return node;
}

}  // namespace zubsdk
