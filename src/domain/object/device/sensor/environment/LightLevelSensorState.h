// LightLevelSensorState is the state of a light-level sensor
// (DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_STATE): the last-updated time and the values
// the bridge reports, each an owned optional CLIP value:
//   light level: the light level, in the bridge's units;
//   daylight: the daylight flag;
//   dark: the dark flag;
// Copies, deltas, equality, emptiness and merges follow the family pattern
// (SensorFamilyPart.h). Setters store a copy (null clears; the held pointer
// itself changes nothing); getters return the held pointer. Not locked.
#pragma once

#include <cstddef>

#include "src/domain/object/device/sensor/SensorFamilyPart.h"
#include "src/domain/object/device/sensor/SensorState.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Integer.h"

namespace zubsdk {

class LightLevelSensorState
    : public SensorFamilyPart<LightLevelSensorState, SensorState, DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_STATE,
                              FamilyDelta::OWN_CLASS_ONLY, clip::Integer, clip::Boolean, clip::Boolean> {
 public:
  // No last-updated time, no light level, daylight, dark.
  LightLevelSensorState();
  // other's last-updated time (none when other is null); no light level, daylight, dark,
  // whatever other's class.
  explicit LightLevelSensorState(const SensorState* other);
  // Copies of what is given (null: absent).
  LightLevelSensorState(const clip::Date* last_updated, const clip::Integer* light_level, const clip::Boolean* daylight,
                        const clip::Boolean* dark);

  ~LightLevelSensorState() override;

  const clip::Integer* get_light_level() const { return value<LIGHT_LEVEL>(); }
  void set_light_level(const clip::Integer* light_level) { set_value<LIGHT_LEVEL>(light_level); }
  const clip::Boolean* is_daylight() const { return value<DAYLIGHT>(); }
  void set_daylight(const clip::Boolean* daylight) { set_value<DAYLIGHT>(daylight); }
  const clip::Boolean* is_dark() const { return value<DARK>(); }
  void set_dark(const clip::Boolean* dark) { set_value<DARK>(dark); }

  LightLevelSensorState* clone() const override;

 private:
  enum : std::size_t { LIGHT_LEVEL, DAYLIGHT, DARK };
};

}  // namespace zubsdk
