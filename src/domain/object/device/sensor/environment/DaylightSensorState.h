// DaylightSensorState is the state of a daylight sensor
// (DOMAIN_TYPE_DAYLIGHT_SENSOR_STATE): the last-updated time and the values the
// bridge reports, each an owned optional CLIP value:
//   daylight: the daylight flag;
// Copies, deltas, equality, emptiness and merges follow the family pattern
// (SensorFamilyPart.h). Setters store a copy (null clears; the held pointer
// itself changes nothing); getters return the held pointer. Not locked.
#pragma once

#include <cstddef>

#include "src/domain/object/device/sensor/SensorFamilyPart.h"
#include "src/domain/object/device/sensor/SensorState.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"

namespace zubsdk {

class DaylightSensorState : public SensorFamilyPart<DaylightSensorState, SensorState, DOMAIN_TYPE_DAYLIGHT_SENSOR_STATE,
                                                    FamilyDelta::OWN_CLASS_ONLY, clip::Boolean> {
 public:
  // No last-updated time, no daylight.
  DaylightSensorState();
  // other's last-updated time (none when other is null); no daylight,
  // whatever other's class.
  explicit DaylightSensorState(const SensorState* other);
  // Copies of what is given (null: absent).
  DaylightSensorState(const clip::Date* last_updated, const clip::Boolean* daylight);

  ~DaylightSensorState() override;

  const clip::Boolean* is_daylight() const { return value<DAYLIGHT>(); }
  void set_daylight(const clip::Boolean* daylight) { set_value<DAYLIGHT>(daylight); }

  DaylightSensorState* clone() const override;

 private:
  enum : std::size_t { DAYLIGHT };
};

}  // namespace zubsdk
