// GenericFlagSensorConfiguration is the configuration of a generic flag sensor (kind 422): the
// common sensor configuration values and nothing of its own. Copies,
// equality, emptiness and merges follow the family pattern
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

class GenericFlagSensorConfiguration
    : public SensorFamilyPart<GenericFlagSensorConfiguration, SensorConfiguration,
                              DOMAIN_TYPE_GENERIC_FLAG_SENSOR_CONFIGURATION, FamilyDelta::ANY_BASE> {
 public:
  // Every value absent.
  GenericFlagSensorConfiguration();
  // Copies of other's common values, the pending list and LED indication
  // included (none when other is null).
  explicit GenericFlagSensorConfiguration(const SensorConfiguration* other);
  // Copies of the 13 values given (null: absent), in this order.
  GenericFlagSensorConfiguration(const clip::String* name, const clip::String* model_id, const clip::String* sw_version,
                                 const clip::String* manufacturer_name, const clip::String* unique_id,
                                 const clip::Boolean* recycle, const clip::Boolean* on, const clip::Boolean* reachable,
                                 const clip::Integer* battery, const clip::Alert* alert, const clip::Boolean* usertest,
                                 const clip::String* url, const clip::Boolean* led_indication);

  ~GenericFlagSensorConfiguration() override;

  // Every value, the pending list and LED indication included, and the
  // parent.
  GenericFlagSensorConfiguration* clone() const override;
};

}  // namespace zubsdk
