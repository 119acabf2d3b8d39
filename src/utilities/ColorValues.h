// The value records a colour is given in and read back as. Color inherits
// them, so callers name them Color::ColorRGB and so on; they live here so
// that the converter, which Color owns, can take them without a cycle of
// includes. Plain values passed by value.
#pragma once

#include <cstdint>

namespace zubsdk {

struct ColorValues {
  // Channels 0..255; values outside are clamped when set.
  struct ColorRGB {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
  };

  // Each 0..1; the hue is a fraction of the full circle (0.5 is cyan), not
  // degrees.
  struct ColorHSV {
    double hue = 0.0;
    double saturation = 0.0;
    double value = 0.0;
  };

  // As ColorHSV, with lightness in place of value.
  struct ColorHSL {
    double hue = 0.0;
    double saturation = 0.0;
    double lightness = 0.0;
  };

  // CIE 1931 chromaticity.
  struct ColorXY {
    double x = 0.0;
    double y = 0.0;
  };
};

}  // namespace zubsdk
