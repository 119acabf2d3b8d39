/*
 * Builds, copies and destroys the light-level sensor state; SensorFamilyPart holds the time and
 * the three values.
 */
#include "src/domain/object/device/sensor/environment/LightLevelSensorState.h"

namespace zubsdk {

LightLevelSensorState::LightLevelSensorState() : SensorFamilyPart() {}

LightLevelSensorState::LightLevelSensorState(const SensorState* other) : SensorFamilyPart(other) {}

// Daylight comes before dark. Both are clip::Boolean pointers, so a call with the two swapped
// compiles without complaint.
LightLevelSensorState::LightLevelSensorState(const clip::Date* last_updated, const clip::Integer* light_level,
                                             const clip::Boolean* daylight, const clip::Boolean* dark)
    : SensorFamilyPart(last_updated) {
  set_light_level(light_level);
  set_daylight(daylight);
  set_dark(dark);
}

LightLevelSensorState::~LightLevelSensorState() { end_fetch(); }

LightLevelSensorState* LightLevelSensorState::clone() const { return clone_part(); }

}  // namespace zubsdk
