#pragma once

#include "color_space_conversion/ColorModels/CIE_xy.h"

// A point of the CIE 1960 uniform chromaticity plane (u, v), where colour
// temperatures and their isotemperature lines are measured. A plain value.
class CIE1960uv {
 public:
  double u = 0.0;
  double v = 0.0;

  CIE1960uv() = default;
  CIE1960uv(double pu, double pv) : u(pu), v(pv) {}
  explicit CIE1960uv(const CIE_xy& xy) { Set_xy(xy); }

  void Set(double pu, double pv) { Set_uv(pu, pv); }
  void Set(const CIE_xy& xy) { Set_xy(xy); }
  void Set_uv(double pu, double pv) {
    u = pu;
    v = pv;
  }
  void Set_xy(double x, double y) {
    u = fu(x, y);
    v = fv(x, y);
  }
  void Set_xy(const CIE_xy& xy) { Set_xy(xy.x, xy.y); }
  CIE_xy Get_xy() const { return CIE_xy(fx(u, v), fy(u, v)); }

  // xy to u and v, and back.
  static double fu(double x, double y) { return 4.0 * x / (-2.0 * x + 12.0 * y + 3.0); }
  static double fv(double x, double y) { return 6.0 * y / (-2.0 * x + 12.0 * y + 3.0); }
  static double fx(double pu, double pv) { return 3.0 * pu / (2.0 * pu - 8.0 * pv + 4.0); }
  static double fy(double pu, double pv) { return 2.0 * pv / (2.0 * pu - 8.0 * pv + 4.0); }

  // Euclidean distance in the uv plane.
  static double dE(const CIE1960uv& a, const CIE1960uv& b) { return dE(a.u, a.v, b.u, b.v); }
  static double dE(double u1, double v1, double u2, double v2);
};
