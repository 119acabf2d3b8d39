#pragma once

#include "color_space_conversion/ColorModels/CIE1960uv.h"
#include "color_space_conversion/ColorModels/CIE_xy.h"
#include "color_space_conversion/ColorModels/tRobertsonPoint.h"

#include <atomic>

// Correlated colour temperature and the black-body (Planckian) locus, by
// Robertson's method: interpolation between isotemperature lines in the CIE
// 1960 uv plane. Temperatures are in kelvin; a mired is 1000000 / kelvin.
//
// Everything here is pure except the process-wide choice of the white curve
// (SetDefaultCurve), an atomic flag that may be read and set from any thread.

// Robertson's 31 isotemperature lines (mired 0 to 600), as published by
// Wyszecki and Stiles.
constexpr int kRobertsonRows = 31;
extern const tRobertsonPoint BBL_TABLE[kRobertsonRows];
// The same locus points with every slope -0.5: lines that lean less than the
// true isotemperature lines, used to temper readings of points far below the
// locus.
extern const tRobertsonPoint BBL_TABLE_EX[kRobertsonRows];

// The white curve lamps are binned to: the distance Duv above the black-body
// locus at a temperature, from 0 below 2238 K rising to 0.0031 above 6532 K.
struct tAnsiPoint {
  double kelvin;
  double duv;
};
constexpr int kAnsiRows = 10;
extern const tAnsiPoint ANSI_TABLE[kAnsiRows];

class ColorTemperature {
 public:
  ColorTemperature() = delete;

  // Mired clamped to 10..600, then converted; so 1666.67..100000 K.
  static double MiredToTemperature(double mired);
  // Kelvin clamped to 1666.6666666666667..100000, then converted.
  static double TemperatureToMired(double kelvin);

  // The chromaticity that a colour temperature is shown as: on the white
  // curve of ANSI_TABLE while that curve is selected (the default), else on the
  // black-body locus.
  static CIE_xy BBL(double kelvin);
  // Always on the black-body locus.
  static CIE_xy BBL_CIE(double kelvin);
  // Always on the ANSI white curve.
  static CIE_xy BBL_ANSI(double kelvin);

  // Correlated colour temperature of a chromaticity by Robertson's method,
  // limited to 1666.67..100000 K. 0 for points outside the chromaticity
  // triangle (x < 0, y < 0 or x + y > 1).
  static double CCT_CIE(double x, double y);
  // As CCT_CIE, but points well below the locus are read along flatter lines
  // (BBL_TABLE_EX), which keeps greens and purples from reading as extreme
  // temperatures.
  static double CCT_EX(double x, double y);
  // The colour temperature reading the colour code uses (CCT_EX).
  static double CCT(double x, double y);

  // Selects the ANSI white curve (true, the default) or the black-body locus
  // for BBL. Process-wide.
  static void SetDefaultCurve(bool useAnsi);

 private:
  static std::atomic<bool> m_bUseANSI;
};

// The building blocks of the above, usable with any isotemperature table.

// Locus point at mired m, interpolated linearly between p1 and p2 when m lies
// between them (p1 itself otherwise).
tRobertsonPoint InterpolateRobertsonPoint(double mired, const tRobertsonPoint& p1, const tRobertsonPoint& p2);
// Mired of a uv point between the isotemperature lines of p1 and p2, from its
// signed distances to the two lines.
double InterpolateMired(const CIE1960uv& uv, const tRobertsonPoint& p1, const tRobertsonPoint& p2);
// The point at distance duv from p along its isotemperature line (positive
// duv is above the locus, towards green).
CIE1960uv CalculateUvWithDuv(const tRobertsonPoint& p, double duv);
// The chromaticity at kelvin and distance duv from the black-body locus.
CIE_xy PlankianLocus(double kelvin, double duv);
// Duv of the ANSI white curve at kelvin.
double CalcAnsiDuv(double kelvin);

// Row searches in a table of count rows. upper := the first row that passes
// the test, lower := upper - 1 but not below 0; both count - 1 when no row
// passes. FromUV tests whether the point lies on or below the row's line
// (DeltaY2 <= 0); FromM whether mired <= the row's mired.
void FindRobertsonPointsFromUV(const tRobertsonPoint* table, int count, const CIE1960uv& uv, int& lower,
                               int& upper);
void FindRobertsonPointsFromM(const tRobertsonPoint* table, int count, double mired, int& lower, int& upper);
// Vertical offset of (x, y) from the line of slope t through (x0, y0).
double DeltaY2(double x, double y, double x0, double y0, double t);
// Blends a standard and an extended mired reading by the point's uv distance
// from the locus: standard up to 0.001, extended from 0.01, linear between.
double CombineStandardAndExtendedMired(double standard, double extended, double dist);
