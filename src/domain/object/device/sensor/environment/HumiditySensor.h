// HumiditySensor is a humidity sensor (DOMAIN_TYPE_HUMIDITY_SENSOR): the family
// sensor (FamilySensor.h) of HumiditySensorState and
// HumiditySensorConfiguration. A new one has type "CLIPHumidity".
// A new sensor has sub type 0; the other constructors, clones and deltas
// derive it from the type text (-1 without one).
#pragma once

#include "src/domain/object/device/sensor/FamilySensor.h"
#include "src/domain/object/device/sensor/environment/HumiditySensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/HumiditySensorState.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

struct HumidityFamily : SensorFamilyTraits {
  using State = HumiditySensorState;
  using Configuration = HumiditySensorConfiguration;
  static constexpr DomainType SENSOR_TYPE = DOMAIN_TYPE_HUMIDITY_SENSOR;
  static constexpr DomainType STATE_TYPE = State::TYPE;
  static constexpr DomainType CONFIGURATION_TYPE = Configuration::TYPE;
  // "CLIPHumidity", made on first use.
  static const clip::String& default_type();
};

using HumiditySensor = FamilySensor<HumidityFamily>;

extern template class FamilySensor<HumidityFamily>;

}  // namespace zubsdk
