// GeofenceSensor is a geofence sensor (DOMAIN_TYPE_GEOFENCE_SENSOR): the family
// sensor (FamilySensor.h) of GeofenceSensorState and
// GeofenceSensorConfiguration. A new one has type "Geofence".
// A new sensor, one made from values and a clone have sub type -1 whatever
// the type text holds (the default software-update data of the four-value
// constructor still follows the text's sub type); one made from another
// sensor, and so a delta, derives it from the text.
#pragma once

#include "src/domain/object/device/sensor/FamilySensor.h"
#include "src/domain/object/device/sensor/presence/GeofenceSensorConfiguration.h"
#include "src/domain/object/device/sensor/presence/GeofenceSensorState.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

struct GeofenceFamily : SensorFamilyTraits {
  using State = GeofenceSensorState;
  using Configuration = GeofenceSensorConfiguration;
  static constexpr DomainType SENSOR_TYPE = DOMAIN_TYPE_GEOFENCE_SENSOR;
  static constexpr DomainType STATE_TYPE = State::TYPE;
  static constexpr DomainType CONFIGURATION_TYPE = Configuration::TYPE;
  static constexpr SensorSubType DEFAULT_SUB_TYPE = SENSOR_SUB_TYPE_UNKNOWN;
  // Only a sensor made from another sensor keeps the sub type of its text.
  static SensorSubType adjust_sub_type(Construction how, SensorSubType derived) {
    return how == Construction::FROM_SENSOR ? derived : SENSOR_SUB_TYPE_UNKNOWN;
  }
  // "Geofence", made on first use.
  static const clip::String& default_type();
};

using GeofenceSensor = FamilySensor<GeofenceFamily>;

extern template class FamilySensor<GeofenceFamily>;

}  // namespace zubsdk
