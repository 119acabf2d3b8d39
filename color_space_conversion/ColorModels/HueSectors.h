#pragma once

// Shared by HSV and HSL: both place a colour by the same hue hexagon.
namespace hue_sectors {

// Hue (0..1) of an RGB colour whose largest channel is max and smallest min,
// with max - min > 0. Red is tested first, then green.
double HueOf(double r, double g, double b, double max, double min);

// The sector 0..6 of e = 6 h. A hue outside 0..1 (or not a number) is a
// caller's fault; it answers sector 0 instead of an undefined conversion.
int SectorOf(double e);

}  // namespace hue_sectors
