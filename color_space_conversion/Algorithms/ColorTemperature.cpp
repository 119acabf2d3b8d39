/*
 * Converts colour temperatures to chromaticities and back by interpolating between tabulated
 * isotemperature lines in the uv plane. Towards a chromaticity, BBL goes through PlankianLocus,
 * which finds the rows around a mired, interpolates the locus point and shifts it by Duv. Towards
 * a temperature, CCT finds the two lines around the point, weighs its distances to them into a
 * mired and, below the locus, mixes in a second reading from BBL_TABLE_EX. The one piece of
 * mutable state is the curve flag, which affects BBL but not the CCT readings.
 */
#include "color_space_conversion/Algorithms/ColorTemperature.h"

#include <algorithm>
#include <cmath>

#include "color_space_conversion/MathEx/Interpolation.h"

// A. R. Robertson (1968), as tabulated by Wyszecki and Stiles: mired, u, v and
// the slope of the isotemperature line (c2 = 1.4388e-2 m K).
const tRobertsonPoint BBL_TABLE[kRobertsonRows] = {
    {0, 0.18006, 0.26352, -0.24341},   {10, 0.18066, 0.26589, -0.25479},  {20, 0.18133, 0.26846, -0.26876},
    {30, 0.18208, 0.27119, -0.28539},  {40, 0.18293, 0.27407, -0.30470},  {50, 0.18388, 0.27709, -0.32675},
    {60, 0.18494, 0.28021, -0.35156},  {70, 0.18611, 0.28342, -0.37915},  {80, 0.18740, 0.28668, -0.40955},
    {90, 0.18880, 0.28997, -0.44278},  {100, 0.19032, 0.29326, -0.47888}, {125, 0.19462, 0.30141, -0.58204},
    {150, 0.19962, 0.30921, -0.70471}, {175, 0.20525, 0.31647, -0.84901}, {200, 0.21142, 0.32312, -1.0182},
    {225, 0.21807, 0.32909, -1.2168},  {250, 0.22511, 0.33439, -1.4512},  {275, 0.23247, 0.33904, -1.7298},
    {300, 0.24010, 0.34308, -2.0637},  {325, 0.24792, 0.34655, -2.4681},  {350, 0.25591, 0.34951, -2.9641},
    {375, 0.26400, 0.35200, -3.5814},  {400, 0.27218, 0.35407, -4.3633},  {425, 0.28039, 0.35577, -5.3762},
    {450, 0.28863, 0.35714, -6.7262},  {475, 0.29685, 0.35823, -8.5955},  {500, 0.30505, 0.35907, -11.324},
    {525, 0.31320, 0.35968, -15.628},  {550, 0.32129, 0.36011, -23.325},  {575, 0.32931, 0.36038, -40.770},
    {600, 0.33724, 0.36051, -116.45},
};

// Keep mired, u and v equal to BBL_TABLE row by row: CCT_EX blends the readings of both tables as
// values on one scale. Mired must ascend in both, since the row searches stop at the first match.
const tRobertsonPoint BBL_TABLE_EX[kRobertsonRows] = {
    {0, 0.18006, 0.26352, -0.5},   {10, 0.18066, 0.26589, -0.5},  {20, 0.18133, 0.26846, -0.5},
    {30, 0.18208, 0.27119, -0.5},  {40, 0.18293, 0.27407, -0.5},  {50, 0.18388, 0.27709, -0.5},
    {60, 0.18494, 0.28021, -0.5},  {70, 0.18611, 0.28342, -0.5},  {80, 0.18740, 0.28668, -0.5},
    {90, 0.18880, 0.28997, -0.5},  {100, 0.19032, 0.29326, -0.5}, {125, 0.19462, 0.30141, -0.5},
    {150, 0.19962, 0.30921, -0.5}, {175, 0.20525, 0.31647, -0.5}, {200, 0.21142, 0.32312, -0.5},
    {225, 0.21807, 0.32909, -0.5}, {250, 0.22511, 0.33439, -0.5}, {275, 0.23247, 0.33904, -0.5},
    {300, 0.24010, 0.34308, -0.5}, {325, 0.24792, 0.34655, -0.5}, {350, 0.25591, 0.34951, -0.5},
    {375, 0.26400, 0.35200, -0.5}, {400, 0.27218, 0.35407, -0.5}, {425, 0.28039, 0.35577, -0.5},
    {450, 0.28863, 0.35714, -0.5}, {475, 0.29685, 0.35823, -0.5}, {500, 0.30505, 0.35907, -0.5},
    {525, 0.31320, 0.35968, -0.5}, {550, 0.32129, 0.36011, -0.5}, {575, 0.32931, 0.36038, -0.5},
    {600, 0.33724, 0.36051, -0.5},
};

// Kelvin must rise strictly: CalcAnsiDuv takes the first row that is not below the input and
// divides by the mired difference of two neighbours. Up to 2725 K the Duv is 0, so there the curve
// coincides with the black-body locus.
const tAnsiPoint ANSI_TABLE[kAnsiRows] = {
    {2238, 0},         {2460, 0},        {2725, 0},         {3045, 0.0001},    {3465, 0.0005},
    {3985, 0.001},     {4503, 0.0015},   {5029, 0.002},     {5667, 0.0025},    {6532, 0.0031},
};

std::atomic<bool> ColorTemperature::m_bUseANSI{true};

namespace {

// Mired is a reciprocal, so the lower limit here sets the upper limit in kelvin: 1000000 / 10 =
// 100000 K. It also keeps the table's mired 0 row from becoming a divisor.
constexpr double kMinMired = 10.0;
constexpr double kMaxMired = 600.0;
constexpr double kMinKelvin = 1000000.0 / kMaxMired;  // 1666.6666666666667
constexpr double kMaxKelvin = 1000000.0 / kMinMired;

// Mired of a uv point against a table, before any clamp; also the rows used.
double mired_of(const tRobertsonPoint* table, const CIE1960uv& uv, int& lower, int& upper) {
  // The rows are handed back so that CCT_EX can interpolate the locus point between the same two
  // lines.
  FindRobertsonPointsFromUV(table, kRobertsonRows, uv, lower, upper);
  return InterpolateMired(uv, table[lower], table[upper]);
}

bool outside_chromaticity_triangle(double x, double y) { return x < 0.0 || y < 0.0 || x + y > 1.0; }

}  // namespace

double ColorTemperature::MiredToTemperature(double mired) {
  // Clamping comes before the division, so zero and negative input are covered too: mired 0 is
  // taken as 10 and gives 100000 K.
  return 1000000.0 / std::clamp(mired, kMinMired, kMaxMired);
}

double ColorTemperature::TemperatureToMired(double kelvin) {
  return 1000000.0 / std::clamp(kelvin, kMinKelvin, kMaxKelvin);
}

// The flag is read once per call, so a concurrent SetDefaultCurve yields a point on one curve or
// the other, not a mixture.
CIE_xy ColorTemperature::BBL(double kelvin) { return m_bUseANSI.load() ? BBL_ANSI(kelvin) : BBL_CIE(kelvin); }

CIE_xy ColorTemperature::BBL_CIE(double kelvin) { return PlankianLocus(kelvin, 0.0); }

CIE_xy ColorTemperature::BBL_ANSI(double kelvin) { return PlankianLocus(kelvin, CalcAnsiDuv(kelvin)); }

double ColorTemperature::CCT_CIE(double x, double y) {
  if (outside_chromaticity_triangle(x, y)) {
    // 0 lies outside the range of real readings, so callers can tell it from a temperature.
    return 0.0;
  }
  int lower = 0;
  int upper = 0;
  const double mired = mired_of(BBL_TABLE, CIE1960uv(CIE_xy(x, y)), lower, upper);
  // A point beyond the first line reads as mired 0; the clamp turns that into 10, hence 100000 K,
  // instead of a division by zero.
  return 1000000.0 / std::clamp(mired, kMinMired, kMaxMired);
}

double ColorTemperature::CCT_EX(double x, double y) {
  if (outside_chromaticity_triangle(x, y)) {
    return 0.0;
  }
  const CIE1960uv uv(CIE_xy(x, y));
  int lower = 0;
  int upper = 0;
  double mired = mired_of(BBL_TABLE, uv, lower, upper);
  // The locus point at the mired just read shows on which side of the locus the colour lies and
  // how far away it is.
  const tRobertsonPoint onLocus = InterpolateRobertsonPoint(mired, BBL_TABLE[lower], BBL_TABLE[upper]);
  // A locus v greater than the point's v means the point is below the locus. Points on or above it
  // keep the standard reading.
  if (onLocus.v > uv.v) {
    const double dist = CIE1960uv::dE(uv, CIE1960uv(onLocus.u, onLocus.v));
    int lowerEx = 0;
    int upperEx = 0;
    const double miredEx = mired_of(BBL_TABLE_EX, uv, lowerEx, upperEx);
    mired = CombineStandardAndExtendedMired(mired, miredEx, dist);
  }
  // The limits are applied after the blend, so the two readings are mixed unclamped.
  return 1000000.0 / std::clamp(mired, kMinMired, kMaxMired);
}

double ColorTemperature::CCT(double x, double y) { return CCT_EX(x, y); }

void ColorTemperature::SetDefaultCurve(bool useAnsi) { m_bUseANSI.store(useAnsi); }

tRobertsonPoint InterpolateRobertsonPoint(double mired, const tRobertsonPoint& p1, const tRobertsonPoint& p2) {
  double w = 0.0;
  // When both rows are the same, the strict comparison fails and w stays 0, which avoids 0 / 0.
  // For mired 130 between rows 125 and 150, w = 0.2 and u = 0.19462 + 0.2 * 0.005 = 0.19562.
  if (p1.mired <= mired && mired <= p2.mired && p2.mired > p1.mired) {
    w = (mired - p1.mired) / (p2.mired - p1.mired);
  }
  return tRobertsonPoint(mired, Interpolation(p1.u, p2.u, w), Interpolation(p1.v, p2.v, w),
                         Interpolation(p1.t, p2.t, w));
}

double InterpolateMired(const CIE1960uv& uv, const tRobertsonPoint& p1, const tRobertsonPoint& p2) {
  // Dividing by the root turns the vertical offset into a perpendicular distance, so lines of
  // different slope can be compared.
  const double d1 = DeltaY2(uv.u, uv.v, p1.u, p1.v, p1.t) / std::sqrt(1.0 + p1.t * p1.t);
  const double d2 = DeltaY2(uv.u, uv.v, p2.u, p2.v, p2.t) / std::sqrt(1.0 + p2.t * p2.t);
  // Between two bracketing lines d1 is positive and d2 is zero or negative, so d1 - d2 is the sum
  // of the distances. With 0.003 and -0.001, w = 0.75, which between mired 200 and 225 gives
  // 218.75. Identical rows give d1 == d2, and the result is that row's mired.
  const double w = d1 == d2 ? 0.5 : d1 / (d1 - d2);
  return Interpolation(p1.mired, p2.mired, w);
}

CIE1960uv CalculateUvWithDuv(const tRobertsonPoint& p, double duv) {
  // f is the step in u that makes the whole move duv long. With slope -0.75 and duv 0.0025 the
  // root is 1.25 and f = 0.002: u falls by 0.002 and v rises by 0.0015.
  const double f = duv / std::sqrt(1.0 + p.t * p.t);
  return CIE1960uv(p.u - f, p.v - f * p.t);
}

CIE_xy PlankianLocus(double kelvin, double duv) {
  // The clamp keeps the search within the table's range for any temperature. 5000 K becomes mired
  // 200, which selects rows 175 and 200 with weight 1 on the latter.
  const double mired = 1000000.0 / std::clamp(kelvin, kMinKelvin, kMaxKelvin);
  int lower = 0;
  int upper = 0;
  FindRobertsonPointsFromM(BBL_TABLE, kRobertsonRows, mired, lower, upper);
  const tRobertsonPoint p = InterpolateRobertsonPoint(mired, BBL_TABLE[lower], BBL_TABLE[upper]);
  return CalculateUvWithDuv(p, duv).Get_xy();
}

double CalcAnsiDuv(double kelvin) {
  if (kelvin <= ANSI_TABLE[0].kelvin) {
    return ANSI_TABLE[0].duv;
  }
  if (kelvin > ANSI_TABLE[kAnsiRows - 1].kelvin) {
    return ANSI_TABLE[kAnsiRows - 1].duv;
  }
  const double mired = 1000000.0 / std::clamp(kelvin, kMinKelvin, kMaxKelvin);
  for (int k = 1; k < kAnsiRows; ++k) {
    if (kelvin <= ANSI_TABLE[k].kelvin) {
      const double m0 = 1000000.0 / ANSI_TABLE[k - 1].kelvin;
      const double m1 = 1000000.0 / ANSI_TABLE[k].kelvin;
      // The weight is taken in mired, the scale PlankianLocus interpolates on. Both differences
      // are negative, so w lies in 0..1. For 3000 K between 2725 K and 3045 K it is about 0.87,
      // giving a Duv of about 0.000087.
      const double w = (mired - m0) / (m1 - m0);
      return (1.0 - w) * ANSI_TABLE[k - 1].duv + w * ANSI_TABLE[k].duv;
    }
  }
  return ANSI_TABLE[kAnsiRows - 1].duv;  // not reached: the last row bounds the range
}

void FindRobertsonPointsFromUV(const tRobertsonPoint* table, int count, const CIE1960uv& uv, int& lower,
                               int& upper) {
  // Preset for a point beyond the last line: with both indices on the last row, InterpolateMired
  // returns mired 600.
  upper = count - 1;
  lower = count - 1;
  for (int i = 0; i < count; ++i) {
    // The sign alone decides here, so the offset is not normalised. The first row that passes and
    // the one before it enclose the point.
    if (DeltaY2(uv.u, uv.v, table[i].u, table[i].v, table[i].t) <= 0.0) {
      upper = i;
      lower = std::max(i - 1, 0);
      return;
    }
  }
}

void FindRobertsonPointsFromM(const tRobertsonPoint* table, int count, double mired, int& lower, int& upper) {
  upper = count - 1;
  lower = count - 1;
  for (int i = 0; i < count; ++i) {
    if (mired <= table[i].mired) {
      upper = i;
      // A match on row 0 has no row before it, so both indices become 0 and interpolation yields
      // that row unchanged.
      lower = std::max(i - 1, 0);
      return;
    }
  }
}

double DeltaY2(double x, double y, double x0, double y0, double t) { return (y - y0) - (x - x0) * t; }

double CombineStandardAndExtendedMired(double standard, double extended, double dist) {
  double w = 1.0;
  if (dist <= 0.001) {
    w = 0.0;
  } else if (dist < 0.01) {
    // The ramp is 0.009 wide, so it meets 0 and 1 at its ends and the reading does not jump. At
    // dist 0.0055, w = 0.5, and readings of 200 and 220 blend to 210.
    w = (dist - 0.001) / 0.009;
  }
  return (1.0 - w) * standard + w * extended;
}
