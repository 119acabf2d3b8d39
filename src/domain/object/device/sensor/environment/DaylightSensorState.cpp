/*
 * Builds, copies and destroys the daylight sensor state, while SensorFamilyPart holds the values
 * and does the cloning.
 */
#include "src/domain/object/device/sensor/environment/DaylightSensorState.h"

namespace zubsdk {

DaylightSensorState::DaylightSensorState() : SensorFamilyPart() {}

DaylightSensorState::DaylightSensorState(const SensorState* other) : SensorFamilyPart(other) {}

DaylightSensorState::DaylightSensorState(const clip::Date* last_updated, const clip::Boolean* daylight)
    : SensorFamilyPart(last_updated) {
  // The base constructor takes only the time, so the flag is stored afterwards.
  set_daylight(daylight);
}

DaylightSensorState::~DaylightSensorState() { end_fetch(); }

DaylightSensorState* DaylightSensorState::clone() const { return clone_part(); }

}  // namespace zubsdk
