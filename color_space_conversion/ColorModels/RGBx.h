#pragma once

#include "color_space_conversion/ColorModels/RGBl.h"

// Gamma-encoded red, green and blue as a light is asked for them, nominally
// 0..1, with the sRGB transfer function. A plain value.
class RGBx {
 public:
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;

  RGBx() = default;
  RGBx(double pr, double pg, double pb) : r(pr), g(pg), b(pb) {}
  // The encoded form of linear channels (SetLinearRGB).
  explicit RGBx(const RGBl& linear) { SetLinearRGB(linear); }

  void Set(double pr, double pg, double pb) {
    r = pr;
    g = pg;
    b = pb;
  }
  void Set(const RGBl& linear) { SetLinearRGB(linear); }

  // Decodes an encoded channel value to linear light.
  static double Gamma(double encoded);
  // Encodes a linear channel value.
  static double DeGamma(double linear);

  RGBl GetLinearRGB() const;
  // Encodes each channel of linear.
  void SetLinearRGB(const RGBl& linear);
  // Encodes linear scaled to the given encoded brightness: negative channels
  // become 0, and the largest channel ends up equal to brightness (all three
  // do when no channel is above 0).
  void SetLinearRGB(const RGBl& linear, double brightness);
  // As SetLinearRGB(linear, value) on this colour's own decoded channels,
  // without raising negative channels.
  void SetMax(double value);

  // Clamps each channel to 0..1.
  void Clip();
  double Max() const;
  double Min() const;
};
