#include "src/zubserializer/sensor/DaylightSensorSerializer.h"

#include <utility>

#include "src/domain/object/device/sensor/environment/DaylightSensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/DaylightSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/sensor/SensorNodes.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> DaylightSensorStateSerializer::serialize(const IDomainObject* object,
                                                                               SerializeOption option) const {
  std::unique_ptr<zubsdk_lib::JSONNode> node = AbstractSensorStateSerializer::serialize(object, option);
  const auto* typed = object != nullptr && object->is_of_type(DOMAIN_TYPE_DAYLIGHT_SENSOR_STATE)
                          ? dynamic_cast<const DaylightSensorState*>(object)
                          : nullptr;
  if (typed == nullptr) {
    return sensor_nodes::written(std::move(node), option == SERIALIZE_OPTION_ALL);
  }
  node = sensor_nodes::object_node(std::move(node));
  add_to_json(A::DAYLIGHT, typed->is_daylight(), node.get());
  return sensor_nodes::written(std::move(node), option == SERIALIZE_OPTION_ALL);
}

std::unique_ptr<zubsdk_lib::JSONNode> DaylightSensorConfigurationSerializer::serialize(const IDomainObject* object,
                                                                                       SerializeOption option) const {
  std::unique_ptr<zubsdk_lib::JSONNode> node = AbstractSensorConfigurationSerializer::serialize(object, option);
  const auto* typed = object != nullptr && object->is_of_type(DOMAIN_TYPE_DAYLIGHT_SENSOR_CONFIGURATION)
                          ? dynamic_cast<const DaylightSensorConfiguration*>(object)
                          : nullptr;
  if (typed == nullptr) {
    return sensor_nodes::written(std::move(node), false);
  }
  node = sensor_nodes::object_node(std::move(node));
  add_to_json(A::LONGITUDE, typed->get_longitude(), node.get());
  add_to_json(A::LATITUDE, typed->get_latitude(), node.get());
  add_to_json(A::SUNRISE_OFFSET, typed->get_sunrise_offset(), node.get());
  add_to_json(A::SUNSET_OFFSET, typed->get_sunset_offset(), node.get());
  if (option == SERIALIZE_OPTION_ALL) {
    add_to_json(A::CONFIGURED, typed->is_configured(), node.get());
  }
  return sensor_nodes::written(std::move(node), false);
}

DaylightSensorSerializer::DaylightSensorSerializer() {
  set_state_serializer(std::make_unique<DaylightSensorStateSerializer>());
  set_config_serializer(std::make_unique<DaylightSensorConfigurationSerializer>());
}

DaylightSensorSerializer::~DaylightSensorSerializer() = default;

}  // namespace zubsdk
