// clip::ColorMode is the colour mode a light state reports. Numbers start at
// 1: there is no member 0.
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

enum ColorModeType : int32_t {
  COLOR_MODE_TYPE_HUE_SATURATION = 1,
  COLOR_MODE_TYPE_XY = 2,
  COLOR_MODE_TYPE_COLOR_TEMPERATURE = 3,
};

class ColorMode : public Enumeration<ColorModeType> {
 public:
  static const ColorMode HUE_SATURATION;  // "hs"
  static const ColorMode XY;  // "xy"
  static const ColorMode COLOR_TEMPERATURE;  // "ct"

  // Unset, number 0.
  constexpr ColorMode() : Enumeration() {}
  // Set to value.
  constexpr explicit ColorMode(ColorModeType value) : Enumeration(value) {}

  ColorMode* clone() const override { return new ColorMode(*this); }

  static const EnumerationTable<ColorMode>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
