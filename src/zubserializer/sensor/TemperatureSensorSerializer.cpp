/*
 * Writes temperature sensors by adding the measured temperature to the state JSON from the
 * framework base class. The key is added by a lambda that with_family_keys calls once it has
 * checked the object's type and has a node to write to. The constructor installs this state writer
 * and the family's configuration writer.
 */
#include "src/zubserializer/sensor/TemperatureSensorSerializer.h"

#include <utility>

#include "src/domain/object/device/sensor/environment/TemperatureSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/sensor/SensorNodes.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> TemperatureSensorStateSerializer::serialize(const IDomainObject* object,
                                                                                  SerializeOption option) const {
  // If the type check or the cast fails, the base's node is still answered, just without a
  // temperature.
  return sensor_nodes::with_family_keys<TemperatureSensorState>(
      AbstractSensorStateSerializer::serialize(object, option), object,
      DOMAIN_TYPE_TEMPERATURE_SENSOR_STATE, option == SERIALIZE_OPTION_ALL,
      [&](const TemperatureSensorState& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::TEMPERATURE, typed.get_temperature(), node);
      });
}

TemperatureSensorSerializer::TemperatureSensorSerializer() {
  set_state_serializer(std::make_unique<TemperatureSensorStateSerializer>());
  set_config_serializer(std::make_unique<TemperatureSensorConfigurationSerializer>());
}

TemperatureSensorSerializer::~TemperatureSensorSerializer() = default;

}  // namespace zubsdk
