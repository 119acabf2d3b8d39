#include "src/zubserializer/sensor/LightLevelSensorSerializer.h"

#include <utility>

#include "src/domain/object/device/sensor/environment/LightLevelSensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/LightLevelSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/sensor/SensorNodes.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> LightLevelSensorStateSerializer::serialize(const IDomainObject* object,
                                                                                 SerializeOption option) const {
  std::unique_ptr<zubsdk_lib::JSONNode> node = AbstractSensorStateSerializer::serialize(object, option);
  const auto* typed = object != nullptr && object->is_of_type(DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_STATE)
                          ? dynamic_cast<const LightLevelSensorState*>(object)
                          : nullptr;
  if (typed == nullptr) {
    return sensor_nodes::written(std::move(node), option == SERIALIZE_OPTION_ALL);
  }
  node = sensor_nodes::object_node(std::move(node));
  add_to_json(A::LIGHT_LEVEL, typed->get_light_level(), node.get());
  if (option == SERIALIZE_OPTION_ALL) {
    add_to_json(A::DAYLIGHT, typed->is_daylight(), node.get());
    add_to_json(A::DARK, typed->is_dark(), node.get());
  }
  return sensor_nodes::written(std::move(node), option == SERIALIZE_OPTION_ALL);
}

std::unique_ptr<zubsdk_lib::JSONNode> LightLevelSensorConfigurationSerializer::serialize(const IDomainObject* object,
                                                                                         SerializeOption option) const {
  std::unique_ptr<zubsdk_lib::JSONNode> node = AbstractSensorConfigurationSerializer::serialize(object, option);
  const auto* typed = object != nullptr && object->is_of_type(DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_CONFIGURATION)
                          ? dynamic_cast<const LightLevelSensorConfiguration*>(object)
                          : nullptr;
  if (typed == nullptr) {
    return sensor_nodes::written(std::move(node), false);
  }
  node = sensor_nodes::object_node(std::move(node));
  add_to_json(A::THRESHOLD_DARK, typed->get_threshold_dark(), node.get());
  add_to_json(A::THRESHOLD_OFFSET, typed->get_threshold_offset(), node.get());
  return sensor_nodes::written(std::move(node), false);
}

LightLevelSensorSerializer::LightLevelSensorSerializer() {
  set_state_serializer(std::make_unique<LightLevelSensorStateSerializer>());
  set_config_serializer(std::make_unique<LightLevelSensorConfigurationSerializer>());
}

LightLevelSensorSerializer::~LightLevelSensorSerializer() = default;

}  // namespace zubsdk
