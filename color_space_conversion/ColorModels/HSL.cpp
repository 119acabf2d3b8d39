/*
 * Converts between RGB and HSL. SetRGB measures the channel range against the widest one the
 * double cone allows at that lightness, and GetRGB multiplies it back before placing it by hue
 * sector. Clip brings a finite hue into the range GetRGB needs.
 */
#include "color_space_conversion/ColorModels/HSL.h"

#include <algorithm>
#include <cmath>

#include "color_space_conversion/ColorModels/HueSectors.h"

namespace {

// Half the height of the HSL double cone at lightness l.
double cone_radius(double l) { return l < 0.5 ? l : 1.0 - l; }

}  // namespace

void HSL::SetRGB(const RGBx& rgb) {
  const double max = rgb.Max();
  const double min = rgb.Min();
  l = (max + min) / 2.0;
  s = 0.0;
  h = 0.0;
  if (max - min > 0.0) {
    // With channels in 0..1, a positive range keeps the radius above 0. Max 0.8 and min 0.4 give l
    // 0.6 and s 0.4 / 0.8 = 0.5.
    s = (max - min) / (2.0 * cone_radius(l));
    h = hue_sectors::HueOf(rgb.r, rgb.g, rgb.b, max, min);
  }
}

RGBx HSL::GetRGB() const {
  // Written as a negation so that a NaN saturation also answers grey.
  if (!(s > 0.0)) {
    return RGBx(l, l, l);
  }
  const double c = s * 2.0 * cone_radius(l);
  const double e = 6.0 * h;
  const int sector = hue_sectors::SectorOf(e);
  const double rising = c * (e - sector);
  const double falling = c * (1.0 - (e - sector));
  const double m = l - c / 2.0;
  switch (sector) {
    case 1: return RGBx(falling + m, c + m, m);
    case 2: return RGBx(m, c + m, rising + m);
    case 3: return RGBx(m, falling + m, c + m);
    case 4: return RGBx(rising + m, m, c + m);
    case 5: return RGBx(c + m, m, falling + m);
    default: return RGBx(c + m, rising + m, m);  // sector 0, or 6 for a hue of exactly 1
  }
}

void HSL::Clip() {
  h -= std::floor(h);
  s = std::clamp(s, 0.0, 1.0);
  l = std::clamp(l, 0.0, 1.0);
}
