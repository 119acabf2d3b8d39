/*
 * Builds, copies and destroys a switch's configuration, which adds no values of its own to the
 * common ones, so each constructor only forwards to the base.
 */
#include "src/domain/object/device/sensor/switch/SwitchConfiguration.h"

namespace zubsdk {

SwitchConfiguration::SwitchConfiguration() : SensorFamilyPart() {}

SwitchConfiguration::SwitchConfiguration(const SensorConfiguration* other) : SensorFamilyPart(other) {}

// The base takes 14 values and this constructor 12: the two trailing nulls stand for the pending
// list and the LED indication, which start absent. A configuration built from another one copies
// both instead.
SwitchConfiguration::SwitchConfiguration(const clip::String* name, const clip::String* model_id,
                                         const clip::String* sw_version, const clip::String* manufacturer_name,
                                         const clip::String* unique_id, const clip::Boolean* recycle,
                                         const clip::Boolean* on, const clip::Boolean* reachable,
                                         const clip::Integer* battery, const clip::Alert* alert,
                                         const clip::Boolean* usertest, const clip::String* url)
    : SensorFamilyPart(name, model_id, sw_version, manufacturer_name, unique_id, recycle, on, reachable, battery, alert,
                       usertest, url, nullptr, nullptr) {}

SwitchConfiguration::~SwitchConfiguration() { end_fetch(); }

SwitchConfiguration* SwitchConfiguration::clone() const { return clone_part(); }

}  // namespace zubsdk
