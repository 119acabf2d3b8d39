// GenericFlagSensorState is the state of a generic flag sensor
// (DOMAIN_TYPE_GENERIC_FLAG_SENSOR_STATE): the last-updated time and the values
// the bridge reports, each an owned optional CLIP value:
//   flag: the flag;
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

class GenericFlagSensorState
    : public SensorFamilyPart<GenericFlagSensorState, SensorState, DOMAIN_TYPE_GENERIC_FLAG_SENSOR_STATE,
                              FamilyDelta::OWN_CLASS_ONLY, clip::Boolean> {
 public:
  // No last-updated time, no flag.
  GenericFlagSensorState();
  // other's last-updated time (none when other is null); no flag,
  // whatever other's class.
  explicit GenericFlagSensorState(const SensorState* other);
  // Copies of what is given (null: absent).
  GenericFlagSensorState(const clip::Date* last_updated, const clip::Boolean* flag);

  ~GenericFlagSensorState() override;

  const clip::Boolean* get_flag() const { return value<FLAG>(); }
  void set_flag(const clip::Boolean* flag) { set_value<FLAG>(flag); }

  GenericFlagSensorState* clone() const override;

 private:
  enum : std::size_t { FLAG };
};

}  // namespace zubsdk
