/*
 * Writes light level sensors, adding the measured level to the state and the two thresholds to the
 * configuration. The inherited serialize calls the writers installed by the constructor, and each
 * starts from the shared keys of its base class. The option decides whether the daylight and dark
 * values go out with the level.
 */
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
  // The lambda captures option by reference, so it must run before this method returns; storing it
  // for later would leave it reading a dead parameter.
  return sensor_nodes::with_family_keys<LightLevelSensorState>(
      AbstractSensorStateSerializer::serialize(object, option), object,
      DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_STATE, option == SERIALIZE_OPTION_ALL,
      [&](const LightLevelSensorState& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::LIGHT_LEVEL, typed.get_light_level(), node);
        // A request sends the level without these two; only the full form under ALL holds all
        // three.
        if (option == SERIALIZE_OPTION_ALL) {
          add_to_json(A::DAYLIGHT, typed.is_daylight(), node);
          add_to_json(A::DARK, typed.is_dark(), node);
        }
      });
}

std::unique_ptr<zubsdk_lib::JSONNode> LightLevelSensorConfigurationSerializer::serialize(const IDomainObject* object,
                                                                                         SerializeOption option) const {
  // Unlike the state, nothing here depends on the option beyond what the base class decides, so
  // both thresholds go into CREATE and UPDATE as well.
  return sensor_nodes::with_family_keys<LightLevelSensorConfiguration>(
      AbstractSensorConfigurationSerializer::serialize(object, option), object,
      DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_CONFIGURATION, false,
      [&](const LightLevelSensorConfiguration& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::THRESHOLD_DARK, typed.get_threshold_dark(), node);
        add_to_json(A::THRESHOLD_OFFSET, typed.get_threshold_offset(), node);
      });
}

// Must set both writers, as the base class does not check for them beyond treating a missing one
// as empty.
LightLevelSensorSerializer::LightLevelSensorSerializer() {
  set_state_serializer(std::make_unique<LightLevelSensorStateSerializer>());
  set_config_serializer(std::make_unique<LightLevelSensorConfigurationSerializer>());
}

LightLevelSensorSerializer::~LightLevelSensorSerializer() = default;

}  // namespace zubsdk
