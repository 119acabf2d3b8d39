/*
 * Builds, copies and destroys a presence sensor's state, leaving storage and copying to
 * SensorFamilyPart.
 */
#include "src/domain/object/device/sensor/presence/PresenceSensorState.h"

namespace zubsdk {

PresenceSensorState::PresenceSensorState() : SensorFamilyPart() {}

PresenceSensorState::PresenceSensorState(const SensorState* other) : SensorFamilyPart(other) {}

PresenceSensorState::PresenceSensorState(const clip::Date* last_updated, const clip::Boolean* presence)
    : SensorFamilyPart(last_updated) {
  // Runs after the base has stored the date; a null presence leaves the value absent.
  set_presence(presence);
}

PresenceSensorState::~PresenceSensorState() { end_fetch(); }

PresenceSensorState* PresenceSensorState::clone() const { return clone_part(); }

}  // namespace zubsdk
