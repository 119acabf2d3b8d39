// TemperatureSensorState is the state of a temperature sensor
// (DOMAIN_TYPE_TEMPERATURE_SENSOR_STATE): the last-updated time and the values
// the bridge reports, each an owned optional CLIP value:
//   temperature: the temperature, in the bridge's units;
// Copies, deltas, equality, emptiness and merges follow the family pattern
// (SensorFamilyPart.h). Setters store a copy (null clears; the held pointer
// itself changes nothing); getters return the held pointer. Not locked.
#pragma once

#include <cstddef>

#include "src/domain/object/device/sensor/SensorFamilyPart.h"
#include "src/domain/object/device/sensor/SensorState.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Integer.h"

namespace zubsdk {

class TemperatureSensorState
    : public SensorFamilyPart<TemperatureSensorState, SensorState, DOMAIN_TYPE_TEMPERATURE_SENSOR_STATE,
                              FamilyDelta::OWN_CLASS_ONLY, clip::Integer> {
 public:
  // No last-updated time, no temperature.
  TemperatureSensorState();
  // other's last-updated time (none when other is null); no temperature,
  // whatever other's class.
  explicit TemperatureSensorState(const SensorState* other);
  // Copies of what is given (null: absent).
  TemperatureSensorState(const clip::Date* last_updated, const clip::Integer* temperature);

  ~TemperatureSensorState() override;

  const clip::Integer* get_temperature() const { return value<TEMPERATURE>(); }
  void set_temperature(const clip::Integer* temperature) { set_value<TEMPERATURE>(temperature); }

  TemperatureSensorState* clone() const override;

 private:
  enum : std::size_t { TEMPERATURE };
};

}  // namespace zubsdk
