// PresenceSensor is a presence sensor (DOMAIN_TYPE_PRESENCE_SENSOR): the family
// sensor (FamilySensor.h) of PresenceSensorState and
// PresenceSensorConfiguration. A new one has type "CLIPPresence".
// A new sensor has sub type 0; the other constructors, clones and deltas
// derive it from the type text (-1 without one).
#pragma once

#include "src/domain/object/device/sensor/FamilySensor.h"
#include "src/domain/object/device/sensor/presence/PresenceSensorConfiguration.h"
#include "src/domain/object/device/sensor/presence/PresenceSensorState.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

struct PresenceFamily : SensorFamilyTraits {
  using State = PresenceSensorState;
  using Configuration = PresenceSensorConfiguration;
  static constexpr DomainType SENSOR_TYPE = DOMAIN_TYPE_PRESENCE_SENSOR;
  static constexpr DomainType STATE_TYPE = State::TYPE;
  static constexpr DomainType CONFIGURATION_TYPE = Configuration::TYPE;
  // "CLIPPresence", made on first use.
  static const clip::String& default_type();
};

using PresenceSensor = FamilySensor<PresenceFamily>;

extern template class FamilySensor<PresenceFamily>;

}  // namespace zubsdk
