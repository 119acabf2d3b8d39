#pragma once

#include "color_space_conversion/ColorModels/RGBx.h"

// Hue, saturation and value, each 0..1; the hue is a fraction of the full
// circle (0.5 is cyan), not degrees. Works on gamma-encoded RGB. A plain value.
class HSV {
 public:
  double h = 0.0;
  double s = 0.0;
  double v = 0.0;

  HSV() = default;
  HSV(double ph, double ps, double pv) : h(ph), s(ps), v(pv) {}
  explicit HSV(const RGBx& rgb) { SetRGB(rgb); }

  void Set(double ph, double ps, double pv) {
    h = ph;
    s = ps;
    v = pv;
  }
  void Set(const RGBx& rgb) { SetRGB(rgb); }

  void SetRGB(const RGBx& rgb);
  // The same from integer channels 0..255.
  void SetRGB(int r, int g, int b);
  // The colour as RGB; h must lie in 0..1 (Clip() first for other hues).
  RGBx GetRGB() const;
  // Reduces the hue to its fractional part, clamps s and v to 0..1.
  void Clip();
};
