/*
 * Builds, copies and destroys a presence sensor's configuration. The 14 common values go to the
 * base constructor, and the two sensitivity values are then stored by slot.
 */
#include "src/domain/object/device/sensor/presence/PresenceSensorConfiguration.h"

namespace zubsdk {

PresenceSensorConfiguration::PresenceSensorConfiguration() : SensorFamilyPart() {}

PresenceSensorConfiguration::PresenceSensorConfiguration(const SensorConfiguration* other) : SensorFamilyPart(other) {}

// The parameter order matters: both sensitivities are integers and the first five common values
// are all strings, so swapped arguments still compile.
PresenceSensorConfiguration::PresenceSensorConfiguration(
    const clip::Integer* sensitivity, const clip::Integer* maximum_sensitivity, const clip::String* name,
    const clip::String* model_id, const clip::String* sw_version, const clip::String* manufacturer_name,
    const clip::String* unique_id, const clip::Boolean* recycle, const clip::Boolean* on,
    const clip::Boolean* reachable, const clip::Integer* battery, const clip::Alert* alert,
    const clip::Boolean* usertest, const clip::String* url, const Pending* pending, const clip::Boolean* led_indication)
    : SensorFamilyPart(name, model_id, sw_version, manufacturer_name, unique_id, recycle, on, reachable, battery, alert,
                       usertest, url, pending, led_indication) {
  set_value<SENSITIVITY>(sensitivity);
  // Written through set_value because the class offers no public setter for the maximum; null
  // leaves it absent.
  set_value<MAXIMUM_SENSITIVITY>(maximum_sensitivity);
}

PresenceSensorConfiguration::~PresenceSensorConfiguration() { end_fetch(); }

PresenceSensorConfiguration* PresenceSensorConfiguration::clone() const { return clone_part(); }

}  // namespace zubsdk
