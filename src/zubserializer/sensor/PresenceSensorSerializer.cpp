#include "src/zubserializer/sensor/PresenceSensorSerializer.h"

#include <utility>

#include "src/domain/object/device/sensor/presence/PresenceSensorConfiguration.h"
#include "src/domain/object/device/sensor/presence/PresenceSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/sensor/SensorNodes.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> PresenceSensorStateSerializer::serialize(const IDomainObject* object,
                                                                               SerializeOption option) const {
  std::unique_ptr<zubsdk_lib::JSONNode> node = AbstractSensorStateSerializer::serialize(object, option);
  const auto* typed = object != nullptr && object->is_of_type(DOMAIN_TYPE_PRESENCE_SENSOR_STATE)
                          ? dynamic_cast<const PresenceSensorState*>(object)
                          : nullptr;
  if (typed == nullptr) {
    return sensor_nodes::written(std::move(node), option == SERIALIZE_OPTION_ALL);
  }
  node = sensor_nodes::object_node(std::move(node));
  add_to_json(A::PRESENCE, typed->get_presence(), node.get());
  return sensor_nodes::written(std::move(node), option == SERIALIZE_OPTION_ALL);
}

std::unique_ptr<zubsdk_lib::JSONNode> PresenceSensorConfigurationSerializer::serialize(const IDomainObject* object,
                                                                                       SerializeOption option) const {
  std::unique_ptr<zubsdk_lib::JSONNode> node = AbstractSensorConfigurationSerializer::serialize(object, option);
  const auto* typed = object != nullptr && object->is_of_type(DOMAIN_TYPE_PRESENCE_SENSOR_CONFIGURATION)
                          ? dynamic_cast<const PresenceSensorConfiguration*>(object)
                          : nullptr;
  if (typed == nullptr) {
    return sensor_nodes::written(std::move(node), false);
  }
  node = sensor_nodes::object_node(std::move(node));
  add_to_json(A::SENSITIVITY, typed->get_sensitivity(), node.get());
  if (option == SERIALIZE_OPTION_ALL) {
    add_to_json(A::MAXIMUM_SENSITIVITY, typed->get_maximum_sensitivity(), node.get());
  }
  return sensor_nodes::written(std::move(node), false);
}

PresenceSensorSerializer::PresenceSensorSerializer() {
  set_state_serializer(std::make_unique<PresenceSensorStateSerializer>());
  set_config_serializer(std::make_unique<PresenceSensorConfigurationSerializer>());
}

PresenceSensorSerializer::~PresenceSensorSerializer() = default;

}  // namespace zubsdk
