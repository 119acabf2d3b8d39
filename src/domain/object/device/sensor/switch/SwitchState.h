// SwitchState is the state of a switch (DOMAIN_TYPE_SWITCH_STATE): the
// last-updated time and the values the bridge reports, each an owned optional
// CLIP value:
//   button event: the last button event (any code, also one ButtonEventType does not name);
// Copies, deltas, equality, emptiness and merges follow the family pattern
// (SensorFamilyPart.h). Setters store a copy (null clears; the held pointer
// itself changes nothing); getters return the held pointer. Not locked.
#pragma once

#include <cstddef>

#include "src/domain/object/device/sensor/SensorFamilyPart.h"
#include "src/domain/object/device/sensor/SensorState.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/enumeration/ButtonEvent.h"

namespace zubsdk {

class SwitchState : public SensorFamilyPart<SwitchState, SensorState, DOMAIN_TYPE_SWITCH_STATE,
                                            FamilyDelta::OWN_CLASS_ONLY, clip::ButtonEvent> {
 public:
  // No last-updated time, no button event.
  SwitchState();
  // other's last-updated time (none when other is null); no button event,
  // whatever other's class.
  explicit SwitchState(const SensorState* other);
  // Copies of what is given (null: absent).
  SwitchState(const clip::Date* last_updated, const clip::ButtonEvent* button_event);

  ~SwitchState() override;

  const clip::ButtonEvent* get_button_event() const { return value<BUTTON_EVENT>(); }
  void set_button_event(const clip::ButtonEvent* button_event) { set_value<BUTTON_EVENT>(button_event); }

  SwitchState* clone() const override;

 private:
  enum : std::size_t { BUTTON_EVENT };
};

}  // namespace zubsdk
