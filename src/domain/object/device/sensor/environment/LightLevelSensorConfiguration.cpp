/*
 * Builds, copies and destroys the light-level sensor configuration. The common values go to the
 * SensorFamilyPart constructor, and the two thresholds go into slots that this class numbers
 * itself.
 */
#include "src/domain/object/device/sensor/environment/LightLevelSensorConfiguration.h"

namespace zubsdk {

LightLevelSensorConfiguration::LightLevelSensorConfiguration() : SensorFamilyPart() {}

LightLevelSensorConfiguration::LightLevelSensorConfiguration(const SensorConfiguration* other)
    : SensorFamilyPart(other) {}

LightLevelSensorConfiguration::LightLevelSensorConfiguration(
    const clip::Integer* threshold_dark, const clip::Integer* threshold_offset, const clip::String* name,
    const clip::String* model_id, const clip::String* sw_version, const clip::String* manufacturer_name,
    const clip::String* unique_id, const clip::Boolean* recycle, const clip::Boolean* on,
    const clip::Boolean* reachable, const clip::Integer* battery, const clip::Alert* alert,
    const clip::Boolean* usertest, const clip::String* url, const Pending* pending, const clip::Boolean* led_indication)
    : SensorFamilyPart(name, model_id, sw_version, manufacturer_name, unique_id, recycle, on, reachable, battery, alert,
                       usertest, url, pending, led_indication) {
  // The base constructor takes the 14 common values, so the first two of the 16 arguments are
  // stored here. Both slots hold clip::Integer, so swapped indices would still compile and
  // silently exchange the thresholds.
  set_value<THRESHOLD_DARK>(threshold_dark);
  set_value<THRESHOLD_OFFSET>(threshold_offset);
}

LightLevelSensorConfiguration::~LightLevelSensorConfiguration() { end_fetch(); }

LightLevelSensorConfiguration* LightLevelSensorConfiguration::clone() const { return clone_part(); }

}  // namespace zubsdk
