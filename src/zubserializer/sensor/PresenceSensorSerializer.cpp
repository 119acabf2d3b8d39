/*
 * Writes presence sensors by appending family keys to the JSON that the framework base classes
 * produce for the state and the configuration. In both writers the base call is an argument of
 * with_family_keys, so its members come before the family's own. The constructor installs the two
 * writers in the sensor serializer.
 */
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
  // An object that is null or of another type skips the lambda, and the base's node passes through
  // without the presence key.
  return sensor_nodes::with_family_keys<PresenceSensorState>(
      AbstractSensorStateSerializer::serialize(object, option), object,
      DOMAIN_TYPE_PRESENCE_SENSOR_STATE, option == SERIALIZE_OPTION_ALL,
      [&](const PresenceSensorState& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::PRESENCE, typed.get_presence(), node);
      });
}

std::unique_ptr<zubsdk_lib::JSONNode> PresenceSensorConfigurationSerializer::serialize(const IDomainObject* object,
                                                                                       SerializeOption option) const {
  // The false means an empty configuration becomes null even under ALL, unlike the state above.
  return sensor_nodes::with_family_keys<PresenceSensorConfiguration>(
      AbstractSensorConfigurationSerializer::serialize(object, option), object,
      DOMAIN_TYPE_PRESENCE_SENSOR_CONFIGURATION, false,
      [&](const PresenceSensorConfiguration& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::SENSITIVITY, typed.get_sensitivity(), node);
        // The lambda captures option by reference, which holds because with_family_keys calls it
        // before returning and does not store it.
        if (option == SERIALIZE_OPTION_ALL) {
          add_to_json(A::MAXIMUM_SENSITIVITY, typed.get_maximum_sensitivity(), node);
        }
      });
}

PresenceSensorSerializer::PresenceSensorSerializer() {
  set_state_serializer(std::make_unique<PresenceSensorStateSerializer>());
  set_config_serializer(std::make_unique<PresenceSensorConfigurationSerializer>());
}

PresenceSensorSerializer::~PresenceSensorSerializer() = default;

}  // namespace zubsdk
