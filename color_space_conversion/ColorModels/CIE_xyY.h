#pragma once

#include "color_space_conversion/ColorModels/CIE_xy.h"

class CIE_XYZ;

// A chromaticity with its luminance Y. A plain value.
class CIE_xyY {
 public:
  double x = 0.0;
  double y = 0.0;
  double Y = 0.0;

  CIE_xyY() = default;
  CIE_xyY(double px, double py, double pY) : x(px), y(py), Y(pY) {}
  CIE_xyY(const CIE_xy& xy, double pY) : x(xy.x), y(xy.y), Y(pY) {}
  // x and y as for CIE_xy (0 for a zero sum); Y is taken over unchanged.
  explicit CIE_xyY(const CIE_XYZ& XYZ) { Set(XYZ); }
  CIE_xyY& operator=(const CIE_XYZ& XYZ) {
    Set(XYZ);
    return *this;
  }

  void Set(double px, double py, double pY) {
    x = px;
    y = py;
    Y = pY;
  }
  void Set(const CIE_xy& xy, double pY) { Set(xy.x, xy.y, pY); }
  void Set(const CIE_XYZ& XYZ);
};
