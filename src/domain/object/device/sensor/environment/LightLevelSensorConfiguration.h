// LightLevelSensorConfiguration is the configuration of a light-level sensor
// (DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_CONFIGURATION): the common sensor
// configuration values and its own values, each an owned optional CLIP value:
//   threshold dark: dark threshold;
//   threshold offset: threshold offset;
// Copies, deltas, equality, emptiness and merges follow the family pattern
// (SensorFamilyPart.h); against null or another class the delta is an
// empty LightLevelSensorConfiguration.
//
// Setters store a copy (null clears; the held pointer itself changes
// nothing); getters return the held pointer. Not locked.
#pragma once

#include <cstddef>

#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/domain/object/device/sensor/SensorFamilyPart.h"
#include "src/domain/types/clip/Integer.h"

namespace zubsdk {

class LightLevelSensorConfiguration
    : public SensorFamilyPart<LightLevelSensorConfiguration, SensorConfiguration,
                              DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_CONFIGURATION, FamilyDelta::OWN_CLASS_ONLY, clip::Integer,
                              clip::Integer> {
 public:
  // Every value absent.
  LightLevelSensorConfiguration();
  // Copies of other's common values, the pending list and LED indication
  // included (none when other is null); no threshold dark, threshold offset.
  explicit LightLevelSensorConfiguration(const SensorConfiguration* other);
  // Copies of the 16 values given (null: absent), in this order.
  LightLevelSensorConfiguration(const clip::Integer* threshold_dark, const clip::Integer* threshold_offset,
                                const clip::String* name, const clip::String* model_id, const clip::String* sw_version,
                                const clip::String* manufacturer_name, const clip::String* unique_id,
                                const clip::Boolean* recycle, const clip::Boolean* on, const clip::Boolean* reachable,
                                const clip::Integer* battery, const clip::Alert* alert, const clip::Boolean* usertest,
                                const clip::String* url, const Pending* pending, const clip::Boolean* led_indication);

  ~LightLevelSensorConfiguration() override;

  const clip::Integer* get_threshold_dark() const { return value<THRESHOLD_DARK>(); }
  void set_threshold_dark(const clip::Integer* threshold_dark) { set_value<THRESHOLD_DARK>(threshold_dark); }
  const clip::Integer* get_threshold_offset() const { return value<THRESHOLD_OFFSET>(); }
  void set_threshold_offset(const clip::Integer* threshold_offset) { set_value<THRESHOLD_OFFSET>(threshold_offset); }

  // Every value, the pending list and LED indication included, and the
  // parent.
  LightLevelSensorConfiguration* clone() const override;

 private:
  enum : std::size_t { THRESHOLD_DARK, THRESHOLD_OFFSET };
};

}  // namespace zubsdk
