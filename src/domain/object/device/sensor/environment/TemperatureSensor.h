// TemperatureSensor is a temperature sensor (DOMAIN_TYPE_TEMPERATURE_SENSOR):
// the family sensor (FamilySensor.h) of TemperatureSensorState and
// TemperatureSensorConfiguration. A new one has type "CLIPTemperature".
// A new sensor has sub type 0; the other constructors, clones and deltas
// derive it from the type text (-1 without one).
#pragma once

#include "src/domain/object/device/sensor/FamilySensor.h"
#include "src/domain/object/device/sensor/environment/TemperatureSensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/TemperatureSensorState.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

struct TemperatureFamily : SensorFamilyTraits {
  using State = TemperatureSensorState;
  using Configuration = TemperatureSensorConfiguration;
  static constexpr DomainType SENSOR_TYPE = DOMAIN_TYPE_TEMPERATURE_SENSOR;
  static constexpr DomainType STATE_TYPE = State::TYPE;
  static constexpr DomainType CONFIGURATION_TYPE = Configuration::TYPE;
  // "CLIPTemperature", made on first use.
  static const clip::String& default_type();
};

using TemperatureSensor = FamilySensor<TemperatureFamily>;

extern template class FamilySensor<TemperatureFamily>;

}  // namespace zubsdk
