/*
 * Builds, copies and destroys the humidity sensor state on top of SensorFamilyPart, which holds
 * the values.
 */
#include "src/domain/object/device/sensor/environment/HumiditySensorState.h"

namespace zubsdk {

HumiditySensorState::HumiditySensorState() : SensorFamilyPart() {}

HumiditySensorState::HumiditySensorState(const SensorState* other) : SensorFamilyPart(other) {}

HumiditySensorState::HumiditySensorState(const clip::Date* last_updated, const clip::Integer* humidity)
    : SensorFamilyPart(last_updated) {
  set_humidity(humidity);
}

// The body runs before the base part is destroyed, so end_fetch still finds it whole.
HumiditySensorState::~HumiditySensorState() { end_fetch(); }

HumiditySensorState* HumiditySensorState::clone() const { return clone_part(); }

}  // namespace zubsdk
