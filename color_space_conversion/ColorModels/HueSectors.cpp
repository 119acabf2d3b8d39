/*
 * Places a colour on the hue hexagon and finds the sector of a scaled hue.
 */
#include "color_space_conversion/ColorModels/HueSectors.h"

double hue_sectors::HueOf(double r, double g, double b, double max, double min) {
  const double range = max - min;
  double h = 0.0;
  if (max == r) {
    h = (g - b) / range;
  } else if (max == g) {
    h = (b - r) / range + 2.0;
  } else {
    h = (r - g) / range + 4.0;
  }
  h /= 6.0;
  // Reds leaning towards blue come out negative and wrap: (1, 0, 0.5) gives -1/12, hence 11/12.
  return h < 0.0 ? h + 1.0 : h;
}

int hue_sectors::SectorOf(double e) { return e >= 0.0 && e < 7.0 ? static_cast<int>(e) : 0; }
