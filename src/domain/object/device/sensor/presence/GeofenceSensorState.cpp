/*
 * Builds, copies and destroys a geofence sensor's state, leaving storage and copying to
 * SensorFamilyPart.
 */
#include "src/domain/object/device/sensor/presence/GeofenceSensorState.h"

namespace zubsdk {

GeofenceSensorState::GeofenceSensorState() : SensorFamilyPart() {}

GeofenceSensorState::GeofenceSensorState(const SensorState* other) : SensorFamilyPart(other) {}

GeofenceSensorState::GeofenceSensorState(const clip::Date* last_updated, const clip::Boolean* presence)
    : SensorFamilyPart(last_updated) {
  set_presence(presence);
}

// Called in the destructor body, so it runs before the base part and the values it holds are
// destroyed.
GeofenceSensorState::~GeofenceSensorState() { end_fetch(); }

GeofenceSensorState* GeofenceSensorState::clone() const { return clone_part(); }

}  // namespace zubsdk
