// HumiditySensorState is the state of a humidity sensor
// (DOMAIN_TYPE_HUMIDITY_SENSOR_STATE): the last-updated time and the values the
// bridge reports, each an owned optional CLIP value:
//   humidity: the humidity, in the bridge's units;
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

class HumiditySensorState : public SensorFamilyPart<HumiditySensorState, SensorState, DOMAIN_TYPE_HUMIDITY_SENSOR_STATE,
                                                    FamilyDelta::OWN_CLASS_ONLY, clip::Integer> {
 public:
  // No last-updated time, no humidity.
  HumiditySensorState();
  // other's last-updated time (none when other is null); no humidity,
  // whatever other's class.
  explicit HumiditySensorState(const SensorState* other);
  // Copies of what is given (null: absent).
  HumiditySensorState(const clip::Date* last_updated, const clip::Integer* humidity);

  ~HumiditySensorState() override;

  const clip::Integer* get_humidity() const { return value<HUMIDITY>(); }
  void set_humidity(const clip::Integer* humidity) { set_value<HUMIDITY>(humidity); }

  HumiditySensorState* clone() const override;

 private:
  enum : std::size_t { HUMIDITY };
};

}  // namespace zubsdk
