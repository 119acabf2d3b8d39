// PresenceSensorState is the state of a presence sensor
// (DOMAIN_TYPE_PRESENCE_SENSOR_STATE): the last-updated time and the values the
// bridge reports, each an owned optional CLIP value:
//   presence: presence detected (true) or not;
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

class PresenceSensorState : public SensorFamilyPart<PresenceSensorState, SensorState, DOMAIN_TYPE_PRESENCE_SENSOR_STATE,
                                                    FamilyDelta::OWN_CLASS_ONLY, clip::Boolean> {
 public:
  // No last-updated time, no presence.
  PresenceSensorState();
  // other's last-updated time (none when other is null); no presence,
  // whatever other's class.
  explicit PresenceSensorState(const SensorState* other);
  // Copies of what is given (null: absent).
  PresenceSensorState(const clip::Date* last_updated, const clip::Boolean* presence);

  ~PresenceSensorState() override;

  const clip::Boolean* get_presence() const { return value<PRESENCE>(); }
  void set_presence(const clip::Boolean* presence) { set_value<PRESENCE>(presence); }

  PresenceSensorState* clone() const override;

 private:
  enum : std::size_t { PRESENCE };
};

}  // namespace zubsdk
