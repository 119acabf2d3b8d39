/*
 * Builds, copies and destroys the generic flag sensor state through SensorFamilyPart.
 */
#include "src/domain/object/device/sensor/generic/GenericFlagSensorState.h"

namespace zubsdk {

GenericFlagSensorState::GenericFlagSensorState() : SensorFamilyPart() {}

GenericFlagSensorState::GenericFlagSensorState(const SensorState* other) : SensorFamilyPart(other) {}

GenericFlagSensorState::GenericFlagSensorState(const clip::Date* last_updated, const clip::Boolean* flag)
    : SensorFamilyPart(last_updated) {
  // A null flag leaves the value absent, which differs from a flag that is present and false.
  set_flag(flag);
}

GenericFlagSensorState::~GenericFlagSensorState() { end_fetch(); }

GenericFlagSensorState* GenericFlagSensorState::clone() const { return clone_part(); }

}  // namespace zubsdk
