// OpenCloseSensor is an open/close sensor (DOMAIN_TYPE_OPEN_CLOSE_SENSOR): the
// family sensor (FamilySensor.h) of OpenCloseSensorState and
// OpenCloseSensorConfiguration. A new one has type "CLIPOpenClose".
// A new sensor has sub type 0; the other constructors, clones and deltas
// derive it from the type text (-1 without one).
#pragma once

#include "src/domain/object/device/sensor/FamilySensor.h"
#include "src/domain/object/device/sensor/generic/OpenCloseSensorConfiguration.h"
#include "src/domain/object/device/sensor/generic/OpenCloseSensorState.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

struct OpenCloseFamily : SensorFamilyTraits {
  using State = OpenCloseSensorState;
  using Configuration = OpenCloseSensorConfiguration;
  static constexpr DomainType SENSOR_TYPE = DOMAIN_TYPE_OPEN_CLOSE_SENSOR;
  static constexpr DomainType STATE_TYPE = State::TYPE;
  static constexpr DomainType CONFIGURATION_TYPE = Configuration::TYPE;
  // "CLIPOpenClose", made on first use.
  static const clip::String& default_type();
};

using OpenCloseSensor = FamilySensor<OpenCloseFamily>;

extern template class FamilySensor<OpenCloseFamily>;

}  // namespace zubsdk
