#include "src/zubserializer/sensor/GeofenceSensorSerializer.h"

#include <utility>

#include "src/domain/object/device/sensor/presence/GeofenceSensorConfiguration.h"
#include "src/domain/object/device/sensor/presence/GeofenceSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/sensor/SensorNodes.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> GeofenceSensorStateSerializer::serialize(const IDomainObject* object,
                                                                               SerializeOption option) const {
  std::unique_ptr<zubsdk_lib::JSONNode> node = AbstractSensorStateSerializer::serialize(object, option);
  const auto* typed = object != nullptr && object->is_of_type(DOMAIN_TYPE_GEOFENCE_SENSOR_STATE)
                          ? dynamic_cast<const GeofenceSensorState*>(object)
                          : nullptr;
  if (typed == nullptr) {
    return sensor_nodes::written(std::move(node), option == SERIALIZE_OPTION_ALL);
  }
  node = sensor_nodes::object_node(std::move(node));
  add_to_json(A::PRESENCE, typed->get_presence(), node.get());
  return sensor_nodes::written(std::move(node), option == SERIALIZE_OPTION_ALL);
}

std::unique_ptr<zubsdk_lib::JSONNode> GeofenceSensorConfigurationSerializer::serialize(const IDomainObject* object,
                                                                                       SerializeOption option) const {
  std::unique_ptr<zubsdk_lib::JSONNode> node = AbstractSensorConfigurationSerializer::serialize(object, option);
  const auto* typed = object != nullptr && object->is_of_type(DOMAIN_TYPE_GEOFENCE_SENSOR_CONFIGURATION)
                          ? dynamic_cast<const GeofenceSensorConfiguration*>(object)
                          : nullptr;
  if (typed == nullptr) {
    return sensor_nodes::written(std::move(node), false);
  }
  node = sensor_nodes::object_node(std::move(node));
  add_to_json(A::RADIUS, typed->get_radius(), node.get());
  add_to_json(A::DEVICE, typed->get_device(), node.get());
  return sensor_nodes::written(std::move(node), false);
}

GeofenceSensorSerializer::GeofenceSensorSerializer() {
  set_state_serializer(std::make_unique<GeofenceSensorStateSerializer>());
  set_config_serializer(std::make_unique<GeofenceSensorConfigurationSerializer>());
}

GeofenceSensorSerializer::~GeofenceSensorSerializer() = default;

}  // namespace zubsdk
