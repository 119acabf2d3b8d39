/*
 * Checks the lookup that turns a chromaticity into a target white with a radius and a factor.
 * Expected end points come from ColorTemperature::BBL at 6500 K and 2700 K, and results between
 * them are held to reference values and ranges. The interpolation helpers behind such blends are
 * also tested on their own with simple lines.
 */
#include <gtest/gtest.h>

#include "color_space_conversion/Algorithms/CSaturationWhiteTarget.h"
#include "color_space_conversion/Algorithms/ColorTemperature.h"

namespace {

using Target = CSaturationWhiteTarget::tWhiteTarget;

// A point on both lines gets the weight 0.5, so the factor is the mean of the row's two values,
// (1.5 + 0.45) / 2 = 0.975. Blending a white equally with itself changes nothing, which is why its
// coordinates can be compared exactly.
TEST(SaturationWhiteTarget, WhiteOf6500KLiesOnBothLinesOfTheFirstRow) {
  const CIE_xy white = ColorTemperature::BBL(6500);
  const Target target = CSaturationWhiteTarget::CalcWhiteTarget(white.x, white.y);
  EXPECT_EQ(white.x, target.white.x);
  EXPECT_EQ(white.y, target.white.y);
  EXPECT_DOUBLE_EQ(0.0525, target.radius);
  EXPECT_DOUBLE_EQ((1.5 + 0.45) / 2, target.factor);
  EXPECT_TRUE(CSaturationWhiteTarget::IsTableCreated());
}

TEST(SaturationWhiteTarget, ReferenceTargets) {
  const struct {
    double x, y;
    double whiteX, whiteY, radius;
  } cases[] = {
      // No row chosen: the last (2700 K) white.
      {0.5, 0.4, 0.45981, 0.41051, 0.0585},
      // Red, between the 5200 K and 4500 K whites.
      {0.700606, 0.299301, 0.35668, 0.36357, 0.0678},
  };
  for (const auto& c : cases) {
    const Target target = CSaturationWhiteTarget::CalcWhiteTarget(c.x, c.y);
    EXPECT_NEAR(c.whiteX, target.white.x, 1e-5) << c.x << "," << c.y;
    EXPECT_NEAR(c.whiteY, target.white.y, 1e-5) << c.x << "," << c.y;
    EXPECT_NEAR(c.radius, target.radius, 5e-5) << c.x << "," << c.y;
  }
  const CIE_xy warm = ColorTemperature::BBL(2700);
  const Target last = CSaturationWhiteTarget::CalcWhiteTarget(0.5, 0.4);
  // Exact equality shows that the fallback returns the last white itself and not a blend close to
  // it.
  EXPECT_EQ(warm.x, last.white.x);
}

TEST(SaturationWhiteTarget, TargetsStayOnTheWhiteCurveSegmentAndRadiiInRange) {
  const CIE_xy cold = ColorTemperature::BBL(6500);
  const CIE_xy warm = ColorTemperature::BBL(2700);
  for (double x = 0.1; x < 0.7; x += 0.03) {
    for (double y = 0.05; y < 0.8 - x / 2; y += 0.03) {
      const Target target = CSaturationWhiteTarget::CalcWhiteTarget(x, y);
      // x grows as the white gets warmer, so the 6500 K white is the lower bound and the 2700 K
      // white the upper one. The 1e-12 only absorbs rounding.
      EXPECT_GE(target.white.x, cold.x - 1e-12) << x << "," << y;
      EXPECT_LE(target.white.x, warm.x + 1e-12) << x << "," << y;
      EXPECT_GE(target.radius, 0.03 - 1e-12) << x << "," << y;
      EXPECT_LE(target.radius, 0.07 + 1e-12) << x << "," << y;
    }
  }
}

TEST(SaturationWhiteTarget, InterpolationHelpers) {
  // The weight belongs to the first value: 0.25 * 4 + 0.75 * 8 = 7. Swapping the roles would give
  // 5.
  EXPECT_EQ(0.25 * 4 + 0.75 * 8, CSaturationWhiteTarget::Interpolate(4, 8, 0.25));
  // On the first line t is 1, on the second 0, on both 0.5.
  const GPoint o(0, 0);
  EXPECT_EQ(1.0, CSaturationWhiteTarget::CalcInterpolationCoef(o, GPoint(1, 0), o, GPoint(0, 1), GPoint(3, 0)));
  EXPECT_EQ(0.0, CSaturationWhiteTarget::CalcInterpolationCoef(o, GPoint(1, 0), o, GPoint(0, 1), GPoint(0, 3)));
  EXPECT_EQ(0.5, CSaturationWhiteTarget::CalcInterpolationCoef(o, GPoint(1, 0), o, GPoint(0, 1), o));
  // The blended white comes from the separate chromaticity arguments, not from the default white
  // inside each target: halfway between (0, 0) and (1, 2) is (0.5, 1).
  const Target blend = CSaturationWhiteTarget::Interpolate(CIE_xy(0, 0), {CIE_xy(), 0.1, 1.0}, CIE_xy(1, 2),
                                                           {CIE_xy(), 0.3, 2.0}, 0.5);
  EXPECT_DOUBLE_EQ(0.5, blend.white.x);
  EXPECT_DOUBLE_EQ(1.0, blend.white.y);
  EXPECT_DOUBLE_EQ(0.2, blend.radius);
  EXPECT_DOUBLE_EQ(1.5, blend.factor);
}

}  // namespace
