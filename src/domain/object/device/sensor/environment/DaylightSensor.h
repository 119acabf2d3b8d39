// DaylightSensor is a daylight sensor (DOMAIN_TYPE_DAYLIGHT_SENSOR): the family
// sensor (FamilySensor.h) of DaylightSensorState and
// DaylightSensorConfiguration. A new one has type "Daylight".
// A new sensor has sub type 0. Every other constructor and clone leave
// sub type -1 whatever the type text holds (the default software-update data
// of the four-value constructor still follows the text's sub type); a later
// set_sensor_type derives it as usual.
#pragma once

#include "src/domain/object/device/sensor/FamilySensor.h"
#include "src/domain/object/device/sensor/environment/DaylightSensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/DaylightSensorState.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

struct DaylightFamily : SensorFamilyTraits {
  using State = DaylightSensorState;
  using Configuration = DaylightSensorConfiguration;
  static constexpr DomainType SENSOR_TYPE = DOMAIN_TYPE_DAYLIGHT_SENSOR;
  static constexpr DomainType STATE_TYPE = State::TYPE;
  static constexpr DomainType CONFIGURATION_TYPE = Configuration::TYPE;
  // Made from values, from another sensor or by clone: -1, whatever the text.
  static SensorSubType adjust_sub_type(Construction how, SensorSubType derived) {
    return how == Construction::DEFAULT ? derived : SENSOR_SUB_TYPE_UNKNOWN;
  }
  // "Daylight", made on first use.
  static const clip::String& default_type();
};

using DaylightSensor = FamilySensor<DaylightFamily>;

extern template class FamilySensor<DaylightFamily>;

}  // namespace zubsdk
