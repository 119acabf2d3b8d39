// GenericStatusSensor is a generic status sensor
// (DOMAIN_TYPE_GENERIC_STATUS_SENSOR): the family sensor (FamilySensor.h) of
// GenericStatusSensorState and GenericStatusSensorConfiguration. A new one has
// type "CLIPGenericStatus". A new sensor has sub type 0; the other
// constructors, clones and deltas derive it from the type text (-1 without
// one).
#pragma once

#include "src/domain/object/device/sensor/FamilySensor.h"
#include "src/domain/object/device/sensor/generic/GenericStatusSensorConfiguration.h"
#include "src/domain/object/device/sensor/generic/GenericStatusSensorState.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

struct GenericStatusFamily : SensorFamilyTraits {
  using State = GenericStatusSensorState;
  using Configuration = GenericStatusSensorConfiguration;
  static constexpr DomainType SENSOR_TYPE = DOMAIN_TYPE_GENERIC_STATUS_SENSOR;
  static constexpr DomainType STATE_TYPE = State::TYPE;
  static constexpr DomainType CONFIGURATION_TYPE = Configuration::TYPE;
  // "CLIPGenericStatus", made on first use.
  static const clip::String& default_type();
};

using GenericStatusSensor = FamilySensor<GenericStatusFamily>;

extern template class FamilySensor<GenericStatusFamily>;

}  // namespace zubsdk
