// clip::ButtonEvent is the button code a switch sensor reports. Travels as a
// JSON number.
//
// Members are static constant objects (set, with the member's number), built
// by constant initialisation: they may be used from other static initialisers
// and from any thread. Never hand them out or change them: hand out clones,
// as the JSON reader does. get_table() lists every member with its number,
// name and CLIP text, for reading and writing JSON.
#pragma once

#include <cstdint>

#include "src/domain/types/clip/Enumeration.h"
#include "src/domain/types/clip/EnumerationTable.h"

namespace zubsdk {
namespace clip {

// The enumerators are the numbers that travel in JSON, so renumbering one changes what is read and
// written. The ranges have gaps, and the fixed int32_t base lets a variable of this type hold a
// number that no enumerator names; a switch over it needs a default.
enum ButtonEventType : int32_t {
  BUTTON_EVENT_TYPE_UNKNOWN = 0,
  // The scene codes run without a gap: scene n is 15 + n, so scene 5 is 20.
  BUTTON_EVENT_TYPE_CODE_SCENE_1 = 16,
  BUTTON_EVENT_TYPE_CODE_SCENE_2 = 17,
  BUTTON_EVENT_TYPE_CODE_SCENE_3 = 18,
  BUTTON_EVENT_TYPE_CODE_SCENE_4 = 19,
  BUTTON_EVENT_TYPE_CODE_SCENE_5 = 20,
  BUTTON_EVENT_TYPE_CODE_SCENE_6 = 21,
  BUTTON_EVENT_TYPE_CODE_SCENE_7 = 22,
  BUTTON_EVENT_TYPE_CODE_SCENE_8 = 23,
  BUTTON_EVENT_TYPE_CODE_TOGGLE = 34,
  // Press and release alternate: button n is pressed with 96 + 2n and released with the next
  // number, so button 2 gives 100 and 101.
  BUTTON_EVENT_TYPE_CODE_PRESS_BUTTON_1 = 98,
  BUTTON_EVENT_TYPE_CODE_RELEASE_BUTTON_1 = 99,
  BUTTON_EVENT_TYPE_CODE_PRESS_BUTTON_2 = 100,
  BUTTON_EVENT_TYPE_CODE_RELEASE_BUTTON_2 = 101,
  // From here on the thousands give the dimmer button (1 on, 2 brightness up, 3 brightness down, 4
  // off) and the remainder gives the phase (0 initial press, 1 still pressed, 2 release, 3 long
  // release). For example, 3002 is the release of brightness down. The codes below 1000 do not
  // follow this scheme.
  BUTTON_EVENT_TYPE_CODE_DIMMER_ON_INITIAL_PRESS = 1000,
  BUTTON_EVENT_TYPE_CODE_DIMMER_ON_STILL_PRESSED = 1001,
  BUTTON_EVENT_TYPE_CODE_DIMMER_ON_RELEASE = 1002,
  BUTTON_EVENT_TYPE_CODE_DIMMER_ON_RELEASE_LONG = 1003,
  BUTTON_EVENT_TYPE_CODE_DIMMER_BRIGHTNESS_UP_INITIAL_PRESS = 2000,
  BUTTON_EVENT_TYPE_CODE_DIMMER_BRIGHTNESS_UP_STILL_PRESSED = 2001,
  BUTTON_EVENT_TYPE_CODE_DIMMER_BRIGHTNESS_UP_RELEASE = 2002,
  BUTTON_EVENT_TYPE_CODE_DIMMER_BRIGHTNESS_UP_RELEASE_LONG = 2003,
  BUTTON_EVENT_TYPE_CODE_DIMMER_BRIGHTNESS_DOWN_INITIAL_PRESS = 3000,
  BUTTON_EVENT_TYPE_CODE_DIMMER_BRIGHTNESS_DOWN_STILL_PRESSED = 3001,
  BUTTON_EVENT_TYPE_CODE_DIMMER_BRIGHTNESS_DOWN_RELEASE = 3002,
  BUTTON_EVENT_TYPE_CODE_DIMMER_BRIGHTNESS_DOWN_RELEASE_LONG = 3003,
  BUTTON_EVENT_TYPE_CODE_DIMMER_OFF_INITIAL_PRESS = 4000,
  BUTTON_EVENT_TYPE_CODE_DIMMER_OFF_STILL_PRESSED = 4001,
  BUTTON_EVENT_TYPE_CODE_DIMMER_OFF_RELEASE = 4002,
  BUTTON_EVENT_TYPE_CODE_DIMMER_OFF_RELEASE_LONG = 4003,
};

class ButtonEvent : public Enumeration<ButtonEventType> {
 public:
  // A set value with number 0. A default-constructed ButtonEvent has the same number but is unset,
  // so the none flag must be tested to tell them apart. The members are const rather than
  // constexpr here because the class is still incomplete inside its own body.
  static const ButtonEvent BUTTON_EVENT_UNKNOWN;
  static const ButtonEvent BUTTON_EVENT_CODE_SCENE_1;
  static const ButtonEvent BUTTON_EVENT_CODE_SCENE_2;
  static const ButtonEvent BUTTON_EVENT_CODE_SCENE_3;
  static const ButtonEvent BUTTON_EVENT_CODE_SCENE_4;
  static const ButtonEvent BUTTON_EVENT_CODE_SCENE_5;
  static const ButtonEvent BUTTON_EVENT_CODE_SCENE_6;
  static const ButtonEvent BUTTON_EVENT_CODE_SCENE_7;
  static const ButtonEvent BUTTON_EVENT_CODE_SCENE_8;
  static const ButtonEvent BUTTON_EVENT_CODE_TOGGLE;
  static const ButtonEvent BUTTON_EVENT_CODE_PRESS_BUTTON_1;
  static const ButtonEvent BUTTON_EVENT_CODE_RELEASE_BUTTON_1;
  static const ButtonEvent BUTTON_EVENT_CODE_PRESS_BUTTON_2;
  static const ButtonEvent BUTTON_EVENT_CODE_RELEASE_BUTTON_2;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_ON_INITIAL_PRESS;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_ON_STILL_PRESSED;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_ON_RELEASE;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_ON_RELEASE_LONG;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_UP_INITIAL_PRESS;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_UP_STILL_PRESSED;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_UP_RELEASE;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_UP_RELEASE_LONG;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_DOWN_INITIAL_PRESS;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_DOWN_STILL_PRESSED;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_DOWN_RELEASE;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_DOWN_RELEASE_LONG;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_OFF_INITIAL_PRESS;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_OFF_STILL_PRESSED;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_OFF_RELEASE;
  static const ButtonEvent BUTTON_EVENT_CODE_DIMMER_OFF_RELEASE_LONG;

  // Unset, number 0.
  constexpr ButtonEvent() : Enumeration() {}
  // Set to value.
  constexpr explicit ButtonEvent(ButtonEventType value) : Enumeration(value) {}

  // The copy is a separate object at its own address, so a clone of a member cannot be recognised
  // by comparing pointers with that member.
  ButtonEvent* clone() const override { return new ButtonEvent(*this); }

  // Static, so a reader can look up members without having a ButtonEvent first.
  static const EnumerationTable<ButtonEvent>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
