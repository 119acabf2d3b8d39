// PresenceSensorConfiguration is the configuration of a presence sensor
// (DOMAIN_TYPE_PRESENCE_SENSOR_CONFIGURATION): the common sensor configuration
// values and its own values, each an owned optional CLIP value:
//   sensitivity: sensitivity (any value);
//   maximum sensitivity: highest sensitivity, as the bridge reports it; read only;
// Copies, deltas, equality, emptiness and merges follow the family pattern
// (SensorFamilyPart.h); against null or another class the delta is an
// empty PresenceSensorConfiguration.
//
// The maximum sensitivity has no setter: it comes from the full
// constructor, deltas and merges.
//
// Setters store a copy (null clears; the held pointer itself changes
// nothing); getters return the held pointer. Not locked.
#pragma once

#include <cstddef>

#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/domain/object/device/sensor/SensorFamilyPart.h"
#include "src/domain/types/clip/Integer.h"

namespace zubsdk {

class PresenceSensorConfiguration : public SensorFamilyPart<PresenceSensorConfiguration, SensorConfiguration,
                                                            DOMAIN_TYPE_PRESENCE_SENSOR_CONFIGURATION,
                                                            FamilyDelta::OWN_CLASS_ONLY, clip::Integer, clip::Integer> {
 public:
  // Every value absent.
  PresenceSensorConfiguration();
  // Copies of other's common values, the pending list and LED indication
  // included (none when other is null); no sensitivity, maximum sensitivity.
  explicit PresenceSensorConfiguration(const SensorConfiguration* other);
  // Copies of the 16 values given (null: absent), in this order.
  PresenceSensorConfiguration(const clip::Integer* sensitivity, const clip::Integer* maximum_sensitivity,
                              const clip::String* name, const clip::String* model_id, const clip::String* sw_version,
                              const clip::String* manufacturer_name, const clip::String* unique_id,
                              const clip::Boolean* recycle, const clip::Boolean* on, const clip::Boolean* reachable,
                              const clip::Integer* battery, const clip::Alert* alert, const clip::Boolean* usertest,
                              const clip::String* url, const Pending* pending, const clip::Boolean* led_indication);

  ~PresenceSensorConfiguration() override;

  const clip::Integer* get_sensitivity() const { return value<SENSITIVITY>(); }
  void set_sensitivity(const clip::Integer* sensitivity) { set_value<SENSITIVITY>(sensitivity); }
  const clip::Integer* get_maximum_sensitivity() const { return value<MAXIMUM_SENSITIVITY>(); }

  // Every value, the pending list and LED indication included, and the
  // parent.
  PresenceSensorConfiguration* clone() const override;

 private:
  enum : std::size_t { SENSITIVITY, MAXIMUM_SENSITIVITY };
};

}  // namespace zubsdk
