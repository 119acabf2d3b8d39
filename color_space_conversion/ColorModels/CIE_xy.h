#pragma once

class CIE_xyY;
class CIE_XYZ;

// A CIE 1931 chromaticity (x, y). A plain value: no allocation, no failure;
// safe to copy between threads.
class CIE_xy {
 public:
  double x = 0.0;
  double y = 0.0;

  CIE_xy() = default;
  CIE_xy(double px, double py) : x(px), y(py) {}
  explicit CIE_xy(const CIE_xyY& xyY);
  // The chromaticity of a tristimulus value; (0, 0) when X + Y + Z is 0.
  explicit CIE_xy(const CIE_XYZ& XYZ);

  void Set(double px, double py) {
    x = px;
    y = py;
  }
  void Set(const CIE_xyY& xyY);
  // Returns whether X + Y + Z was non-zero; (0, 0) is stored otherwise.
  bool Set(const CIE_XYZ& XYZ);
};
