// clip::LightMode is the mode a light runs in (home automation or streaming).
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

enum LightModeType : int32_t {
  LIGHT_MODE_TYPE_NONE = 0,
  LIGHT_MODE_TYPE_HOME_AUTOMATION = 1,
  LIGHT_MODE_TYPE_STREAMING = 2,
};

class LightMode : public Enumeration<LightModeType> {
 public:
  static const LightMode NONE;  // "none"
  static const LightMode HOME_AUTOMATION;  // "homeautomation"
  static const LightMode STREAMING;  // "streaming"

  // Unset, number 0.
  constexpr LightMode() : Enumeration() {}
  // Set to value.
  constexpr explicit LightMode(LightModeType value) : Enumeration(value) {}

  LightMode* clone() const override { return new LightMode(*this); }

  static const EnumerationTable<LightMode>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
