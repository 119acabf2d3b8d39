/*
 * Builds, copies and destroys the generic status sensor state, with the values kept by
 * SensorFamilyPart.
 */
#include "src/domain/object/device/sensor/generic/GenericStatusSensorState.h"

namespace zubsdk {

GenericStatusSensorState::GenericStatusSensorState() : SensorFamilyPart() {}

GenericStatusSensorState::GenericStatusSensorState(const SensorState* other) : SensorFamilyPart(other) {}

GenericStatusSensorState::GenericStatusSensorState(const clip::Date* last_updated, const clip::Integer* status)
    : SensorFamilyPart(last_updated) {
  // Null leaves the status absent; a status of 0 is a present value.
  set_status(status);
}

GenericStatusSensorState::~GenericStatusSensorState() { end_fetch(); }

GenericStatusSensorState* GenericStatusSensorState::clone() const { return clone_part(); }

}  // namespace zubsdk
