/*
 * Checks the interpolation helpers at their end points, where exact results are expected, and at a
 * few inner values worked out by hand.
 */
#include <gtest/gtest.h>

#include "color_space_conversion/MathEx/Interpolation.h"

namespace {

TEST(Interpolation, LinearAndRadial) {
  EXPECT_EQ(2.5, Interpolation(2, 3, 0.5));
  EXPECT_EQ(2.0, Interpolation(2, 3, 0));
  EXPECT_NEAR(0.0, InterpolationRadial(0.9, 0.1, 0.5), 1e-12);  // the short way round
  EXPECT_NEAR(0.95, InterpolationRadial(0.9, 0.1, 0.25), 1e-12);
  // Whole turns drop out first: 1.2 and 2.4 become 0.2 and 0.4, whose middle is 0.3.
  EXPECT_NEAR(0.3, InterpolationRadial(1.2, 2.4, 0.5), 1e-12);  // fractions of whole turns
}

TEST(Interpolation, SmoothCurvesMeetTheirEnds) {
  for (double (*f)(double) : {&Smooth, &Smoother, &SmoothExperiment}) {
    EXPECT_EQ(0.0, f(0));
    EXPECT_EQ(1.0, f(1));
    EXPECT_EQ(0.5, f(0.5));
  }
  // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125.
  EXPECT_NEAR(0.15625, Smooth(0.25), 1e-15);
}

TEST(Interpolation, CubicPassesThroughInnerPoints) {
  EXPECT_EQ(5.0, InterpolationCubic(1, 5, 7, 2, 0));
  EXPECT_EQ(7.0, InterpolationCubic(1, 5, 7, 2, 1));
  EXPECT_DOUBLE_EQ(2.625, InterpolationCubic(0, 2, 3, 4, 0.5));
  EXPECT_EQ(6.0, InterpolationeCatmullRom(100, 5, 7, -100, 0.5));
}

}  // namespace
