/*
 * Builds, copies and destroys a daylight sensor's configuration, leaving the shared work to
 * SensorFamilyPart. The common values go up through its constructor, which puts the family's kind
 * in front, while the five own values are stored by index.
 */
#include "src/domain/object/device/sensor/environment/DaylightSensorConfiguration.h"

namespace zubsdk {

DaylightSensorConfiguration::DaylightSensorConfiguration() : SensorFamilyPart() {}

DaylightSensorConfiguration::DaylightSensorConfiguration(const SensorConfiguration* other) : SensorFamilyPart(other) {}

DaylightSensorConfiguration::DaylightSensorConfiguration(
    const clip::String* longitude, const clip::String* latitude, const clip::Integer* sunrise_offset,
    const clip::Integer* sunset_offset, const clip::String* name, const clip::String* model_id,
    const clip::String* sw_version, const clip::String* manufacturer_name, const clip::String* unique_id,
    const clip::Boolean* recycle, const clip::Boolean* on, const clip::Boolean* reachable, const clip::Integer* battery,
    const clip::Alert* alert, const clip::Boolean* usertest, const clip::String* url, const Pending* pending,
    const clip::Boolean* led_indication, const clip::Boolean* configured)
    : SensorFamilyPart(name, model_id, sw_version, manufacturer_name, unique_id, recycle, on, reachable, battery, alert,
                       usertest, url, pending, led_indication) {
  // Stored here because the base constructor forwards its arguments to SensorConfiguration and
  // leaves the own values absent. Longitude and latitude share a type, so swapping their indices
  // would still compile.
  set_value<LONGITUDE>(longitude);
  set_value<LATITUDE>(latitude);
  set_value<SUNRISE_OFFSET>(sunrise_offset);
  set_value<SUNSET_OFFSET>(sunset_offset);
  set_value<CONFIGURED>(configured);
}

// Runs before the base destructors release the values.
DaylightSensorConfiguration::~DaylightSensorConfiguration() { end_fetch(); }

DaylightSensorConfiguration* DaylightSensorConfiguration::clone() const { return clone_part(); }

}  // namespace zubsdk
