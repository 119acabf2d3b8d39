#pragma once

#include "color_space_conversion/ColorModels/RGBx.h"

// Hue, saturation and lightness, each 0..1; the hue is a fraction of the full
// circle, as in HSV. Works on gamma-encoded RGB. A plain value.
class HSL {
 public:
  double h = 0.0;
  double s = 0.0;
  double l = 0.0;

  HSL() = default;
  HSL(double ph, double ps, double pl) : h(ph), s(ps), l(pl) {}
  explicit HSL(const RGBx& rgb) { SetRGB(rgb); }

  void Set(double ph, double ps, double pl) {
    h = ph;
    s = ps;
    l = pl;
  }
  void Set(const RGBx& rgb) { SetRGB(rgb); }

  void SetRGB(const RGBx& rgb);
  // The colour as RGB; h must lie in 0..1 (Clip() first for other hues).
  RGBx GetRGB() const;
  // Reduces the hue to its fractional part, clamps s and l to 0..1.
  void Clip();
};
