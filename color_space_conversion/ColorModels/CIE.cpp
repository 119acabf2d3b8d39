// The CIE 1931 value classes convert into one another; their conversions live
// together here so that each formula is written once.
#include "color_space_conversion/ColorModels/CIE_XYZ.h"
#include "color_space_conversion/ColorModels/CIE_xy.h"
#include "color_space_conversion/ColorModels/CIE_xyY.h"

CIE_xy::CIE_xy(const CIE_xyY& xyY) : x(xyY.x), y(xyY.y) {}

CIE_xy::CIE_xy(const CIE_XYZ& XYZ) { Set(XYZ); }

void CIE_xy::Set(const CIE_xyY& xyY) { Set(xyY.x, xyY.y); }

bool CIE_xy::Set(const CIE_XYZ& XYZ) {
  const double sum = XYZ.X + XYZ.Y + XYZ.Z;
  if (sum == 0.0) {
    Set(0.0, 0.0);
    return false;
  }
  Set(XYZ.X / sum, XYZ.Y / sum);
  return true;
}

void CIE_xyY::Set(const CIE_XYZ& XYZ) {
  CIE_xy xy(XYZ);
  x = xy.x;
  y = xy.y;
  Y = XYZ.Y;
}

void CIE_XYZ::Set_xyY(double px, double py, double pY) {
  Y = pY;
  if (py != 0.0) {
    X = px / py * pY;
    Z = (1.0 - px - py) / py * pY;
  } else {
    X = 0.0;
    Z = 0.0;
  }
}

double CIE_XYZ::x() const { return CIE_xy(*this).x; }

double CIE_XYZ::y() const { return CIE_xy(*this).y; }
