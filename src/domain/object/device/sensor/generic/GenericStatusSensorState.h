// GenericStatusSensorState is the state of a generic status sensor
// (DOMAIN_TYPE_GENERIC_STATUS_SENSOR_STATE): the last-updated time and the
// values the bridge reports, each an owned optional CLIP value:
//   status: the status number (any value);
// Copies, deltas, equality, emptiness and merges follow the family pattern
// (SensorFamilyPart.h). Setters store a copy (null clears; the held pointer
// itself changes nothing); getters return the held pointer. Not locked.
#pragma once

#include <cstddef>

#include "src/domain/object/device/sensor/SensorFamilyPart.h"
#include "src/domain/object/device/sensor/SensorState.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Integer.h"

namespace zubsdk {

class GenericStatusSensorState
    : public SensorFamilyPart<GenericStatusSensorState, SensorState, DOMAIN_TYPE_GENERIC_STATUS_SENSOR_STATE,
                              FamilyDelta::OWN_CLASS_ONLY, clip::Integer> {
 public:
  // No last-updated time, no status.
  GenericStatusSensorState();
  // other's last-updated time (none when other is null); no status,
  // whatever other's class.
  explicit GenericStatusSensorState(const SensorState* other);
  // Copies of what is given (null: absent).
  GenericStatusSensorState(const clip::Date* last_updated, const clip::Integer* status);

  ~GenericStatusSensorState() override;

  const clip::Integer* get_status() const { return value<STATUS>(); }
  void set_status(const clip::Integer* status) { set_value<STATUS>(status); }

  GenericStatusSensorState* clone() const override;

 private:
  enum : std::size_t { STATUS };
};

}  // namespace zubsdk
