// SwitchConfiguration is the configuration of a switch
// (DOMAIN_TYPE_SWITCH_CONFIGURATION): the common sensor configuration values
// and nothing of its own. Copies, equality, emptiness and merges follow the
// family pattern (SensorFamilyPart.h). Departure: get_deltas converts
// SensorConfiguration's delta without a class check, so against any sensor
// configuration it reports the common values that differ.
// The full constructor takes neither pending list nor LED indication
// (their setters set them).
//
// Setters store a copy (null clears; the held pointer itself changes
// nothing); getters return the held pointer. Not locked.
#pragma once

#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/domain/object/device/sensor/SensorFamilyPart.h"

namespace zubsdk {

class SwitchConfiguration : public SensorFamilyPart<SwitchConfiguration, SensorConfiguration,
                                                    DOMAIN_TYPE_SWITCH_CONFIGURATION, FamilyDelta::ANY_BASE> {
 public:
  // Every value absent.
  SwitchConfiguration();
  // Copies of other's common values, the pending list and LED indication
  // included (none when other is null).
  explicit SwitchConfiguration(const SensorConfiguration* other);
  // Copies of the 12 values given (null: absent), in this order.
  SwitchConfiguration(const clip::String* name, const clip::String* model_id, const clip::String* sw_version,
                      const clip::String* manufacturer_name, const clip::String* unique_id,
                      const clip::Boolean* recycle, const clip::Boolean* on, const clip::Boolean* reachable,
                      const clip::Integer* battery, const clip::Alert* alert, const clip::Boolean* usertest,
                      const clip::String* url);

  ~SwitchConfiguration() override;

  // Every value, the pending list and LED indication included, and the
  // parent.
  SwitchConfiguration* clone() const override;
};

}  // namespace zubsdk
