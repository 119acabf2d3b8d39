/*
 * Checks the conversions between colour temperature and chromaticity against reference values and
 * against each other. A temperature becomes a point on the black-body curve or the ANSI-shifted
 * one, and is read back through Robertson's table of isotemperature lines, which is searched and
 * interpolated in mired (1e6 / kelvin). Valid readings stay within 10 to 600 mired, that is 100000
 * K down to about 1667 K. The default curve is shared state that outlasts a call, so a test that
 * changes it must leave the ANSI curve selected for the others.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "color_space_conversion/Algorithms/ColorTemperature.h"

namespace {

TEST(ColorTemperature, MiredConversionsClamp) {
  // Both directions clamp to 10 to 600 mired: 5 is raised to 10, giving 1e6 / 10 = 100000 K, while
  // 1000 K would be 1000 mired and stops at 600.
  EXPECT_EQ(100000.0, ColorTemperature::MiredToTemperature(5));
  EXPECT_DOUBLE_EQ(1666.6666666666667, ColorTemperature::MiredToTemperature(700));
  EXPECT_DOUBLE_EQ(600.0, ColorTemperature::TemperatureToMired(1000));
  EXPECT_DOUBLE_EQ(10.0, ColorTemperature::TemperatureToMired(1e9));
  EXPECT_DOUBLE_EQ(250.0, ColorTemperature::TemperatureToMired(4000));
}

TEST(ColorTemperature, RobertsonTableEndsAndSpacing) {
  EXPECT_EQ(0.0, BBL_TABLE[0].mired);
  EXPECT_EQ(0.18006, BBL_TABLE[0].u);
  EXPECT_EQ(-0.24341, BBL_TABLE[0].t);
  EXPECT_EQ(600.0, BBL_TABLE[30].mired);
  EXPECT_EQ(0.36051, BBL_TABLE[30].v);
  EXPECT_EQ(-116.45, BBL_TABLE[30].t);
  for (int i = 1; i < kRobertsonRows; ++i) {
    // Rows 0 to 10 span 0 to 100 mired in steps of 10, and rows 11 to 30 reach 600 in steps of 25.
    EXPECT_EQ(i <= 10 ? 10.0 : 25.0, BBL_TABLE[i].mired - BBL_TABLE[i - 1].mired) << i;
    EXPECT_LT(BBL_TABLE[i].t, BBL_TABLE[i - 1].t) << i;  // lines steepen towards warm
    EXPECT_EQ(BBL_TABLE[i].u, BBL_TABLE_EX[i].u);
    EXPECT_EQ(-0.5, BBL_TABLE_EX[i].t);
  }
}

struct LocusCase {
  double kelvin;
  double x;
  double y;
};

// Reference chromaticities with a tolerance of 0.00001 (the fifth decimal).
TEST(ColorTemperature, BlackBodyPointsMatchReferences) {
  const LocusCase withAnsiOffset[] = {{2700, 0.45981, 0.41051}, {6500, 0.31281, 0.32876}};
  for (const LocusCase& c : withAnsiOffset) {
    const CIE_xy xy = ColorTemperature::BBL(c.kelvin);
    EXPECT_NEAR(c.x, xy.x, 1e-5) << c.kelvin;
    EXPECT_NEAR(c.y, xy.y, 1e-5) << c.kelvin;
    EXPECT_NEAR(c.kelvin, ColorTemperature::CCT(xy.x, xy.y), 0.3) << c.kelvin;
  }
  // Without the ANSI offset, y at 6500 K is 0.32353 instead of 0.32876.
  const CIE_xy planck = ColorTemperature::BBL_CIE(6500);
  EXPECT_NEAR(0.31353, planck.x, 1e-5);
  EXPECT_NEAR(0.32353, planck.y, 1e-5);
  // Standard illuminant A lies on the locus at 2856 K.
  EXPECT_NEAR(2856, ColorTemperature::CCT_CIE(0.44757, 0.40745), 2);
}

TEST(ColorTemperature, D65WhiteReadsAbout6502K) {
  EXPECT_NEAR(6502, ColorTemperature::CCT(0.31272661, 0.32902313), 0.5);
}

TEST(ColorTemperature, LocusRoundTripStaysWithinAFractionOfAKelvin) {
  // Robertson's method interpolates linearly in mired between isotemperature
  // lines up to 25 mired apart, which bounds the round trip at about 0.012
  // mired (0.45 K at 6000 K) along both the black-body and the white curve.
  for (double kelvin = 1700; kelvin <= 20000; kelvin *= 1.01) {
    for (const CIE_xy& xy : {ColorTemperature::BBL_CIE(kelvin), ColorTemperature::BBL(kelvin)}) {
      for (double back : {ColorTemperature::CCT(xy.x, xy.y), ColorTemperature::CCT_CIE(xy.x, xy.y)}) {
        EXPECT_NEAR(1e6 / kelvin, 1e6 / back, 0.015) << kelvin;
        // A fixed mired error grows in kelvin with the square of the temperature: 0.012 mired is
        // about 0.09 K at 2700 K but 4.8 K at 20000 K, so the absolute check stops at 6500 K.
        if (kelvin <= 6500) {
          EXPECT_NEAR(kelvin, back, 0.5) << kelvin;
        }
      }
    }
  }
}

TEST(ColorTemperature, PointsOutsideTheChromaticityTriangleReadZero) {
  // Here x + y is 1.1; the other two points have a negative coordinate.
  EXPECT_EQ(0.0, ColorTemperature::CCT_CIE(0.6, 0.5));
  EXPECT_EQ(0.0, ColorTemperature::CCT_CIE(-0.1, 0.3));
  EXPECT_EQ(0.0, ColorTemperature::CCT(0.3, -0.1));
}

TEST(ColorTemperature, ReadingsStayInRangeAtTheExtremes) {
  for (const auto& xy : {CIE_xy(0.17, 0.005), CIE_xy(0.73, 0.26), CIE_xy(0.07, 0.83), CIE_xy(0.0, 0.0)}) {
    for (double k : {ColorTemperature::CCT(xy.x, xy.y), ColorTemperature::CCT_CIE(xy.x, xy.y)}) {
      EXPECT_GE(k, 1666.66) << xy.x << "," << xy.y;
      EXPECT_LE(k, 100000.0) << xy.x << "," << xy.y;
    }
  }
}

TEST(ColorTemperature, PointsFarBelowTheLocusReadAlongFlatterLines) {
  // A magenta-ish point 0.02 below the 4000 K locus point: the extended lines
  // take over completely, near the locus the standard ones hold.
  const CIE_xy onLocus = ColorTemperature::BBL_CIE(4000);
  const CIE_xy below = PlankianLocus(4000, -0.02);
  const CIE_xy justBelow = PlankianLocus(4000, -0.0005);
  EXPECT_NEAR(ColorTemperature::CCT_CIE(below.x, below.y), 4000, 1);
  // CCT blends towards the extended lines with distance from the locus, so it drifts by over 50 K
  // where CCT_CIE still answers 4000 K.
  EXPECT_GT(std::abs(ColorTemperature::CCT(below.x, below.y) - 4000), 50);
  EXPECT_NEAR(ColorTemperature::CCT(justBelow.x, justBelow.y), ColorTemperature::CCT_CIE(justBelow.x, justBelow.y),
              1e-9);
  EXPECT_NEAR(ColorTemperature::CCT(onLocus.x, onLocus.y), 4000, 0.3);
}

TEST(ColorTemperature, AnsiDuvTable) {
  const struct {
    double kelvin;
    double duv;
  } cases[] = {{1000, 0}, {2238, 0}, {2600, 0}, {3045, 0.0001}, {6532, 0.0031}, {10000, 0.0031}};
  for (const auto& c : cases) {
    EXPECT_NEAR(c.duv, CalcAnsiDuv(c.kelvin), 1e-15) << c.kelvin;
  }
  // Linear in mired between 3465 K and 3985 K.
  const double mid = 2e6 / (1e6 / 3465 + 1e6 / 3985);
  // The harmonic mean is the midpoint in mired, about 3707 K rather than the 3725 K of a plain
  // average, so the expected Duv is halfway between those of the two ends.
  EXPECT_NEAR(0.00075, CalcAnsiDuv(mid), 1e-12);
}

TEST(ColorTemperature, DuvMovesAlongTheIsotemperatureLine) {
  const tRobertsonPoint p(200, 0.21142, 0.32312, -1.0182);
  const CIE1960uv moved = CalculateUvWithDuv(p, 0.01);
  // Duv is a distance in CIE 1960 uv, so the step is split by the slope: with t = -1.0182, u falls
  // by about 0.0070 and v rises by about 0.0071.
  EXPECT_NEAR(0.01, CIE1960uv::dE(moved, CIE1960uv(p.u, p.v)), 1e-12);
  EXPECT_GT(moved.v, p.v);  // positive Duv is above the locus
  EXPECT_NEAR(p.t, (moved.v - p.v) / (moved.u - p.u), 1e-12);
}

TEST(ColorTemperature, DefaultCurveSelectsAnsiOrPlanck) {
  ColorTemperature::SetDefaultCurve(false);
  const CIE_xy planck = ColorTemperature::BBL(6500);
  // Ending on true matters beyond this test: BlackBodyPointsMatchReferences expects BBL to carry
  // the ANSI offset.
  ColorTemperature::SetDefaultCurve(true);
  const CIE_xy ansi = ColorTemperature::BBL(6500);
  EXPECT_EQ(ColorTemperature::BBL_CIE(6500).y, planck.y);
  EXPECT_EQ(ColorTemperature::BBL_ANSI(6500).y, ansi.y);
}

TEST(ColorTemperature, RowSearches) {
  int lower = -1;
  int upper = -1;
  // At or beyond either end of the table both indices name the same end row, so callers must cope
  // with a pair that has no spacing.
  FindRobertsonPointsFromM(BBL_TABLE, kRobertsonRows, 0, lower, upper);
  EXPECT_EQ(0, lower);
  EXPECT_EQ(0, upper);
  FindRobertsonPointsFromM(BBL_TABLE, kRobertsonRows, 130, lower, upper);
  EXPECT_EQ(11, lower);
  EXPECT_EQ(12, upper);
  FindRobertsonPointsFromM(BBL_TABLE, kRobertsonRows, 601, lower, upper);
  EXPECT_EQ(30, lower);
  EXPECT_EQ(30, upper);
  const tRobertsonPoint mid = InterpolateRobertsonPoint(130, BBL_TABLE[11], BBL_TABLE[12]);
  // Row 11 is at 125 mired and row 12 at 150, so 130 has the weight (130 - 125) / 25 = 0.2.
  EXPECT_NEAR(0.8 * 0.19462 + 0.2 * 0.19962, mid.u, 1e-15);
  // 99 lies before row 11, and the result is held at that row instead of being extrapolated.
  EXPECT_EQ(BBL_TABLE[11].u, InterpolateRobertsonPoint(99, BBL_TABLE[11], BBL_TABLE[12]).u);
  EXPECT_EQ(3.0, DeltaY2(1, 5, 0, 0, 2));
  EXPECT_EQ(10.0, CombineStandardAndExtendedMired(10, 20, 0.001));
  EXPECT_NEAR(15.0, CombineStandardAndExtendedMired(10, 20, 0.0055), 1e-12);
  EXPECT_EQ(20.0, CombineStandardAndExtendedMired(10, 20, 0.5));
}

}  // namespace
