/*
 * Builds, copies and destroys an open/close sensor's state, leaving storage and copying to
 * SensorFamilyPart.
 */
#include "src/domain/object/device/sensor/generic/OpenCloseSensorState.h"

namespace zubsdk {

OpenCloseSensorState::OpenCloseSensorState() : SensorFamilyPart() {}

OpenCloseSensorState::OpenCloseSensorState(const SensorState* other) : SensorFamilyPart(other) {}

OpenCloseSensorState::OpenCloseSensorState(const clip::Date* last_updated, const clip::Boolean* open)
    : SensorFamilyPart(last_updated) {
  // The base constructor takes only the date, so open is stored separately; null leaves it absent.
  set_open(open);
}

OpenCloseSensorState::~OpenCloseSensorState() { end_fetch(); }

OpenCloseSensorState* OpenCloseSensorState::clone() const { return clone_part(); }

}  // namespace zubsdk
