/*
 * Converts between RGB and HSV. Both SetRGB overloads take the value from the largest channel, the
 * saturation from the range relative to it and the hue from the shared hexagon; greys get hue and
 * saturation 0. GetRGB picks a sector and blends between v and the lowest channel p.
 */
#include "color_space_conversion/ColorModels/HSV.h"

#include <algorithm>
#include <cmath>

#include "color_space_conversion/ColorModels/HueSectors.h"

void HSV::SetRGB(const RGBx& rgb) {
  const double max = rgb.Max();
  const double min = rgb.Min();
  v = max;
  s = 0.0;
  h = 0.0;
  if (max - min > 0.0) {
    // For channels of 0 or more, a positive range implies max > 0, so the division is defined.
    s = (max - min) / max;
    h = hue_sectors::HueOf(rgb.r, rgb.g, rgb.b, max, min);
  }
}

void HSV::SetRGB(int r, int g, int b) {
  // The hue and saturation are ratios and come out the same on 0..255.
  const double max = std::max(r, std::max(g, b));
  const double min = std::min(r, std::min(g, b));
  v = max / 255.0;
  s = 0.0;
  h = 0.0;
  if (max - min > 0.0) {
    s = (max - min) / max;
    h = hue_sectors::HueOf(r, g, b, max, min);
  }
}

RGBx HSV::GetRGB() const {
  if (!(s > 0.0)) {
    return RGBx(v, v, v);
  }
  const double e = 6.0 * h;
  const int sector = hue_sectors::SectorOf(e);
  const double f = e - sector;
  const double p = v * (1.0 - s);
  const double q = v * (1.0 - s * f);
  // Across a sector q falls from v to p while t rises from p to v. Hue 0.25 with s and v 1 gives e
  // 1.5, sector 1, q 0.5 and RGB (0.5, 1, 0).
  const double t = v * (1.0 - s * (1.0 - f));
  switch (sector) {
    case 1: return RGBx(q, v, p);
    case 2: return RGBx(p, v, t);
    case 3: return RGBx(p, q, v);
    case 4: return RGBx(t, p, v);
    case 5: return RGBx(v, p, q);
    default: return RGBx(v, t, p);  // sector 0, or 6 for a hue of exactly 1
  }
}

void HSV::Clip() {
  h -= std::floor(h);
  s = std::clamp(s, 0.0, 1.0);
  v = std::clamp(v, 0.0, 1.0);
}
