// PlainSensorConfiguration is the configuration of a sensor family that has
// nothing of its own: the common sensor configuration values under the
// family's kind. Each such family names it by an alias in its configuration
// header, and the template is instantiated once for each in
// PlainSensorConfiguration.cpp:
//
//   using TemperatureSensorConfiguration = PlainSensorConfiguration<DOMAIN_TYPE_TEMPERATURE_SENSOR_CONFIGURATION>;
//
// Copies, equality, emptiness and merges follow the family pattern
// (SensorFamilyPart.h). Departure: get_deltas converts SensorConfiguration's
// delta without a class check, so against any sensor configuration it
// reports the common values that differ.
// The full constructor takes no pending list (set_pending sets one).
//
// Setters store a copy (null clears; the held pointer itself changes
// nothing); getters return the held pointer. Not locked.
#pragma once

#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/domain/object/device/sensor/SensorFamilyPart.h"

namespace zubsdk {

template <DomainType KIND>
class PlainSensorConfiguration
    : public SensorFamilyPart<PlainSensorConfiguration<KIND>, SensorConfiguration, KIND, FamilyDelta::ANY_BASE> {
  using Part = SensorFamilyPart<PlainSensorConfiguration<KIND>, SensorConfiguration, KIND, FamilyDelta::ANY_BASE>;

 public:
  // Every value absent.
  PlainSensorConfiguration() : Part() {}
  // Copies of other's common values, the pending list and LED indication
  // included (none when other is null).
  explicit PlainSensorConfiguration(const SensorConfiguration* other) : Part(other) {}
  // Copies of the 13 values given (null: absent), in this order.
  PlainSensorConfiguration(const clip::String* name, const clip::String* model_id, const clip::String* sw_version,
                           const clip::String* manufacturer_name, const clip::String* unique_id,
                           const clip::Boolean* recycle, const clip::Boolean* on, const clip::Boolean* reachable,
                           const clip::Integer* battery, const clip::Alert* alert, const clip::Boolean* usertest,
                           const clip::String* url, const clip::Boolean* led_indication)
      : Part(name, model_id, sw_version, manufacturer_name, unique_id, recycle, on, reachable, battery, alert, usertest,
             url, nullptr, led_indication) {}

  ~PlainSensorConfiguration() override { this->end_fetch(); }

  // Every value, the pending list and LED indication included, and the
  // parent.
  PlainSensorConfiguration* clone() const override { return this->clone_part(); }
};

}  // namespace zubsdk
