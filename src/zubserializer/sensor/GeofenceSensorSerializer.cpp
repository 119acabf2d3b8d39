/*
 * Writes geofence sensors by adding the family's keys to the shared state and configuration keys.
 * The inherited serialize picks the part to write, sets the sub type and calls the writers that
 * the constructor installed. Each of them runs its base class first and then adds its own values.
 */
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
  // Presence goes into requests too; with presence true an UPDATE gives {"presence":true}, as the
  // base part is null there.
  return sensor_nodes::with_family_keys<GeofenceSensorState>(
      AbstractSensorStateSerializer::serialize(object, option), object,
      DOMAIN_TYPE_GEOFENCE_SENSOR_STATE, option == SERIALIZE_OPTION_ALL,
      [&](const GeofenceSensorState& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::PRESENCE, typed.get_presence(), node);
      });
}

std::unique_ptr<zubsdk_lib::JSONNode> GeofenceSensorConfigurationSerializer::serialize(const IDomainObject* object,
                                                                                       SerializeOption option) const {
  // The base part depends on the sub type set beforehand, the two keys below do not. With on true
  // and a radius of 100, an UPDATE gives {"on":true,"radius":100}.
  return sensor_nodes::with_family_keys<GeofenceSensorConfiguration>(
      AbstractSensorConfigurationSerializer::serialize(object, option), object,
      DOMAIN_TYPE_GEOFENCE_SENSOR_CONFIGURATION, false,
      [&](const GeofenceSensorConfiguration& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::RADIUS, typed.get_radius(), node);
        add_to_json(A::DEVICE, typed.get_device(), node);
      });
}

// The writers are made once and reused for each sensor this object writes, along with the sub type
// they keep.
GeofenceSensorSerializer::GeofenceSensorSerializer() {
  set_state_serializer(std::make_unique<GeofenceSensorStateSerializer>());
  set_config_serializer(std::make_unique<GeofenceSensorConfigurationSerializer>());
}

GeofenceSensorSerializer::~GeofenceSensorSerializer() = default;

}  // namespace zubsdk
