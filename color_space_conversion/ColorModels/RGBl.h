#pragma once

class RGBx;

// Linear-light red, green and blue (proportional to emitted power), the space
// in which the RGB/XYZ matrices apply. Nominally 0..1, but matrix products may
// leave the range. A plain value.
class RGBl {
 public:
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;

  RGBl() = default;
  RGBl(double pr, double pg, double pb) : r(pr), g(pg), b(pb) {}
  // The decoded (linear) channels of a gamma-encoded colour.
  explicit RGBl(const RGBx& rgb);

  void Set(double pr, double pg, double pb) {
    r = pr;
    g = pg;
    b = pb;
  }
  void Set(const RGBx& rgb);

  // Clamps each channel to 0..1.
  void Clip();
  // Raises negative channels to 0 and leaves the rest.
  void Clip0();
  // Scales so that the largest channel equals value; all three become value
  // when no channel is above 0.
  void Normalize(double value);
  double Max() const;
  double Min() const;
};
