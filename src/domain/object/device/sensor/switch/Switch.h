// Switch is a switch (DOMAIN_TYPE_SWITCH): the family sensor
// (FamilySensor.h) of SwitchState and SwitchConfiguration. A new one has
// type "CLIPSwitch".
// A new sensor has sub type 0; the other constructors, clones and deltas
// derive it from the type text (-1 without one).
//
// Switch::DEFAULT_SENSOR_TYPE is the clip::String "CLIPSwitch"; a switch made
// by any static initialiser gets that text (FamilySensor.h).
#pragma once

#include "src/domain/object/device/sensor/FamilySensor.h"
#include "src/domain/object/device/sensor/switch/SwitchConfiguration.h"
#include "src/domain/object/device/sensor/switch/SwitchState.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

struct SwitchFamily : SensorFamilyTraits {
  using State = SwitchState;
  using Configuration = SwitchConfiguration;
  static constexpr DomainType SENSOR_TYPE = DOMAIN_TYPE_SWITCH;
  static constexpr DomainType STATE_TYPE = State::TYPE;
  static constexpr DomainType CONFIGURATION_TYPE = Configuration::TYPE;
  // "CLIPSwitch", made on first use.
  static const clip::String& default_type();
};

using Switch = FamilySensor<SwitchFamily>;

extern template class FamilySensor<SwitchFamily>;

}  // namespace zubsdk
