// GenericFlagSensor is a generic flag sensor (DOMAIN_TYPE_GENERIC_FLAG_SENSOR):
// the family sensor (FamilySensor.h) of GenericFlagSensorState and
// GenericFlagSensorConfiguration. A new one has type "CLIPGenericFlag".
// A new sensor has sub type 0; the other constructors, clones and deltas
// derive it from the type text (-1 without one).
#pragma once

#include "src/domain/object/device/sensor/FamilySensor.h"
#include "src/domain/object/device/sensor/generic/GenericFlagSensorConfiguration.h"
#include "src/domain/object/device/sensor/generic/GenericFlagSensorState.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

struct GenericFlagFamily : SensorFamilyTraits {
  using State = GenericFlagSensorState;
  using Configuration = GenericFlagSensorConfiguration;
  static constexpr DomainType SENSOR_TYPE = DOMAIN_TYPE_GENERIC_FLAG_SENSOR;
  static constexpr DomainType STATE_TYPE = State::TYPE;
  static constexpr DomainType CONFIGURATION_TYPE = Configuration::TYPE;
  // "CLIPGenericFlag", made on first use.
  static const clip::String& default_type();
};

using GenericFlagSensor = FamilySensor<GenericFlagFamily>;

extern template class FamilySensor<GenericFlagFamily>;

}  // namespace zubsdk
