// OpenCloseSensorState is the state of an open/close sensor
// (DOMAIN_TYPE_OPEN_CLOSE_SENSOR_STATE): the last-updated time and the values
// the bridge reports, each an owned optional CLIP value:
//   open: open (true) or closed (false);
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

class OpenCloseSensorState
    : public SensorFamilyPart<OpenCloseSensorState, SensorState, DOMAIN_TYPE_OPEN_CLOSE_SENSOR_STATE,
                              FamilyDelta::OWN_CLASS_ONLY, clip::Boolean> {
 public:
  // No last-updated time, no open.
  OpenCloseSensorState();
  // other's last-updated time (none when other is null); no open,
  // whatever other's class.
  explicit OpenCloseSensorState(const SensorState* other);
  // Copies of what is given (null: absent).
  OpenCloseSensorState(const clip::Date* last_updated, const clip::Boolean* open);

  ~OpenCloseSensorState() override;

  const clip::Boolean* is_open() const { return value<OPEN>(); }
  void set_open(const clip::Boolean* open) { set_value<OPEN>(open); }

  OpenCloseSensorState* clone() const override;

 private:
  enum : std::size_t { OPEN };
};

}  // namespace zubsdk
