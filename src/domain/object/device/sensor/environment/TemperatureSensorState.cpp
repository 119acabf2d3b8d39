/*
 * Builds, copies and destroys the temperature sensor state, with storage and cloning left to
 * SensorFamilyPart.
 */
#include "src/domain/object/device/sensor/environment/TemperatureSensorState.h"

namespace zubsdk {

TemperatureSensorState::TemperatureSensorState() : SensorFamilyPart() {}

TemperatureSensorState::TemperatureSensorState(const SensorState* other) : SensorFamilyPart(other) {}

TemperatureSensorState::TemperatureSensorState(const clip::Date* last_updated, const clip::Integer* temperature)
    : SensorFamilyPart(last_updated) {
  set_temperature(temperature);
}

TemperatureSensorState::~TemperatureSensorState() { end_fetch(); }

// The covariant return type gives callers that hold a TemperatureSensorState the same type back
// without a cast.
TemperatureSensorState* TemperatureSensorState::clone() const { return clone_part(); }

}  // namespace zubsdk
