#pragma once

#include "color_space_conversion/ColorModels/CIE_xy.h"
#include "color_space_conversion/ColorModels/CIE_xyY.h"

// A CIE 1931 tristimulus value. A plain value.
class CIE_XYZ {
 public:
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;

  CIE_XYZ() = default;
  CIE_XYZ(double pX, double pY, double pZ) : X(pX), Y(pY), Z(pZ) {}
  CIE_XYZ(const CIE_xy& xy, double pY) { Set_xyY(xy.x, xy.y, pY); }
  explicit CIE_XYZ(const CIE_xyY& xyY) { Set_xyY(xyY.x, xyY.y, xyY.Y); }
  CIE_XYZ& operator=(const CIE_xyY& xyY) {
    Set_xyY(xyY.x, xyY.y, xyY.Y);
    return *this;
  }

  void Set(double pX, double pY, double pZ) {
    X = pX;
    Y = pY;
    Z = pZ;
  }
  void Set(const CIE_xy& xy, double pY) { Set_xyY(xy.x, xy.y, pY); }
  void Set(const CIE_xyY& xyY) { Set_xyY(xyY.x, xyY.y, xyY.Y); }
  // Y := pY; X and Z follow from the chromaticity, and are 0 when py is 0
  // (no finite tristimulus value has that chromaticity).
  void Set_xyY(double px, double py, double pY);

  // The chromaticity; 0 when X + Y + Z is 0.
  double x() const;
  double y() const;

  CIE_XYZ operator+(const CIE_XYZ& o) const { return CIE_XYZ(X + o.X, Y + o.Y, Z + o.Z); }
};
