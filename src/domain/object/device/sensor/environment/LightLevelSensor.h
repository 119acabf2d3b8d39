// LightLevelSensor is a light-level sensor (DOMAIN_TYPE_LIGHT_LEVEL_SENSOR):
// the family sensor (FamilySensor.h) of LightLevelSensorState and
// LightLevelSensorConfiguration. A new one has type "CLIPLightLevel".
// A new sensor has sub type 0; the other constructors, clones and deltas
// derive it from the type text (-1 without one).
#pragma once

#include "src/domain/object/device/sensor/FamilySensor.h"
#include "src/domain/object/device/sensor/environment/LightLevelSensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/LightLevelSensorState.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

struct LightLevelFamily : SensorFamilyTraits {
  using State = LightLevelSensorState;
  using Configuration = LightLevelSensorConfiguration;
  static constexpr DomainType SENSOR_TYPE = DOMAIN_TYPE_LIGHT_LEVEL_SENSOR;
  static constexpr DomainType STATE_TYPE = State::TYPE;
  static constexpr DomainType CONFIGURATION_TYPE = Configuration::TYPE;
  // "CLIPLightLevel", made on first use.
  static const clip::String& default_type();
};

using LightLevelSensor = FamilySensor<LightLevelFamily>;

extern template class FamilySensor<LightLevelFamily>;

}  // namespace zubsdk
