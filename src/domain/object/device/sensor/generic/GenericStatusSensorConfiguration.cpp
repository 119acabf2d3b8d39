/*
 * Builds, copies and destroys the generic status sensor configuration, which adds no values to the
 * common ones.
 */
#include "src/domain/object/device/sensor/generic/GenericStatusSensorConfiguration.h"

namespace zubsdk {

GenericStatusSensorConfiguration::GenericStatusSensorConfiguration() : SensorFamilyPart() {}

GenericStatusSensorConfiguration::GenericStatusSensorConfiguration(const SensorConfiguration* other)
    : SensorFamilyPart(other) {}

// Takes 13 values, while the base constructor takes 14: pending has no parameter here. Null fills
// its place, the 13th, between url and led_indication. Dropping that null would shift
// led_indication into the pending position.
GenericStatusSensorConfiguration::GenericStatusSensorConfiguration(
    const clip::String* name, const clip::String* model_id, const clip::String* sw_version,
    const clip::String* manufacturer_name, const clip::String* unique_id, const clip::Boolean* recycle,
    const clip::Boolean* on, const clip::Boolean* reachable, const clip::Integer* battery, const clip::Alert* alert,
    const clip::Boolean* usertest, const clip::String* url, const clip::Boolean* led_indication)
    : SensorFamilyPart(name, model_id, sw_version, manufacturer_name, unique_id, recycle, on, reachable, battery, alert,
                       usertest, url, nullptr, led_indication) {}

GenericStatusSensorConfiguration::~GenericStatusSensorConfiguration() { end_fetch(); }

GenericStatusSensorConfiguration* GenericStatusSensorConfiguration::clone() const { return clone_part(); }

}  // namespace zubsdk
