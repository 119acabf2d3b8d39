/*
 * Builds, copies and destroys a switch's state, leaving storage and copying to SensorFamilyPart.
 */
#include "src/domain/object/device/sensor/switch/SwitchState.h"

namespace zubsdk {

SwitchState::SwitchState() : SensorFamilyPart() {}

SwitchState::SwitchState(const SensorState* other) : SensorFamilyPart(other) {}

SwitchState::SwitchState(const clip::Date* last_updated, const clip::ButtonEvent* button_event)
    : SensorFamilyPart(last_updated) {
  // The base constructor takes only the date, so the event is stored here; null leaves it absent.
  set_button_event(button_event);
}

SwitchState::~SwitchState() { end_fetch(); }

SwitchState* SwitchState::clone() const { return clone_part(); }

}  // namespace zubsdk
