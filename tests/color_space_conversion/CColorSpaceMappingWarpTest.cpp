/*
 * Checks that two warped mappings between RGB and a chromaticity with brightness meet reference
 * values and undo themselves. Warp7 carries the fixed-value tests, while Warp6 joins it in the
 * round trip, through their common base class, and in the gamut test. Each test builds its own
 * mapping objects and shares only the white point constants, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "color_space_conversion/Algorithms/CColorSpaceMappingWarp6.h"
#include "color_space_conversion/Algorithms/CColorSpaceMappingWarp7.h"

namespace {

// The gamut test compares x with exact equality, so these digits must match the mapping's own
// white and cannot be rounded.
constexpr double kWhiteX = 0.31272661;
constexpr double kWhiteY = 0.32902313;

TEST(ColorSpaceMappingWarp, RedPrimaryIsItsOwnTarget) {
  const CColorSpaceMappingWarp7 warp;
  double x = 0, y = 0, bri = 0;
  warp.RgbToXyb(1, 0, 0, x, y, bri);
  EXPECT_NEAR(0.700606, x, 1e-8);
  EXPECT_NEAR(0.299301, y, 1e-8);
  EXPECT_EQ(1.0, bri);
}

TEST(ColorSpaceMappingWarp, GreysMapToWhiteAndBack) {
  const CColorSpaceMappingWarp7 warp;
  for (double c : {0.1, 0.5, 1.0}) {
    double x = 0, y = 0, bri = 0;
    warp.RgbToXyb(c, c, c, x, y, bri);
    EXPECT_NEAR(kWhiteX, x, 1e-7) << c;
    EXPECT_NEAR(kWhiteY, y, 1e-7) << c;
    // Brightness is the largest channel as given, with no gamma or luminance weighting: a grey of
    // 0.5 has brightness exactly 0.5.
    EXPECT_EQ(c, bri);
    double r = 0, g = 0, b = 0;
    // The inverse starts from the constants, not from the x and y just computed, so an error in
    // the forward step cannot cancel out here.
    warp.XybToRgb(kWhiteX, kWhiteY, c, r, g, b);
    EXPECT_NEAR(c, r, 1e-6);
    EXPECT_NEAR(c, g, 1e-6);
    EXPECT_NEAR(c, b, 1e-6);
  }
}

TEST(ColorSpaceMappingWarp, WarpedYellowOrangeTargetAtBrightness) {
  const CColorSpaceMappingWarp7 warp;
  double r = 0, g = 0, b = 0;
  warp.XybToRgb(0.5426274, 0.44402145, 0.8, r, g, b);
  // Red is the largest channel here and so carries the whole brightness of 0.8; green follows from
  // the chromaticity, and blue is zero.
  EXPECT_NEAR(0.8, r, 1e-9);
  EXPECT_NEAR(0.571, g, 5e-4);
  EXPECT_NEAR(0.0, b, 1e-9);
}

TEST(ColorSpaceMappingWarp, LargestChannelEqualsBrightnessAnywhere) {
  const CColorSpaceMappingWarp7 warp;
  for (double x = 0.05; x < 0.75; x += 0.05) {
    // The grid deliberately leaves the range of real colours: at x = 0.7, y still reaches 0.45, so
    // x + y is 1.15. The largest channel must still equal the brightness, and no channel may turn
    // negative.
    for (double y = 0.05; y < 0.85 - x / 2; y += 0.05) {
      double r = 0, g = 0, b = 0;
      warp.XybToRgb(x, y, 0.6, r, g, b);
      EXPECT_NEAR(0.6, std::max({r, g, b}), 1e-12) << x << "," << y;
      EXPECT_GE(std::min({r, g, b}), 0.0) << x << "," << y;
    }
  }
}

TEST(ColorSpaceMappingWarp, RgbRoundTripsThroughXyb) {
  const CColorSpaceMappingWarp7 warp7;
  const CColorSpaceMappingWarp6 warp6;
  for (const CColorSpaceMappingWarp* warp : {static_cast<const CColorSpaceMappingWarp*>(&warp7),
                                             static_cast<const CColorSpaceMappingWarp*>(&warp6)}) {
    for (int ri = 0; ri <= 5; ++ri) {
      for (int gi = 0; gi <= 5; ++gi) {
        for (int bi = 0; bi <= 5; ++bi) {
          // Black has no chromaticity to carry back, so it is left out, leaving 6 * 6 * 6 - 1 =
          // 215 colours for each mapping.
          if (ri + gi + bi == 0) {
            continue;
          }
          const double r = ri / 5.0, g = gi / 5.0, b = bi / 5.0;
          double x = 0, y = 0, bri = 0, r2 = 0, g2 = 0, b2 = 0;
          warp->RgbToXyb(r, g, b, x, y, bri);
          warp->XybToRgb(x, y, bri, r2, g2, b2);
          EXPECT_NEAR(r, r2, 2e-6) << warp->GetName() << " " << r << "," << g << "," << b;
          EXPECT_NEAR(g, g2, 2e-6) << warp->GetName() << " " << r << "," << g << "," << b;
          EXPECT_NEAR(b, b2, 2e-6) << warp->GetName() << " " << r << "," << g << "," << b;
        }
      }
    }
  }
}

TEST(ColorSpaceMappingWarp, OutOfRangeInputIsClampedAndDegenerateInputStaysFinite) {
  const CColorSpaceMappingWarp7 warp;
  double x = 0, y = 0, bri = 0;
  // Each channel is clamped to 0..1 first, so (2, -1, -1) becomes (1, 0, 0) and lands on the red
  // target.
  warp.RgbToXyb(2, -1, -1, x, y, bri);
  EXPECT_EQ(1.0, bri);
  EXPECT_NEAR(0.700606, x, 1e-8);
  warp.RgbToXyb(0, 0, 0, x, y, bri);
  EXPECT_EQ(0.0, bri);
  EXPECT_EQ(0.0, x);
  EXPECT_EQ(0.0, y);
  double r = 1, g = 1, b = 1;
  warp.XybToRgb(0.3, 0.0, 0.5, r, g, b);  // y = 0 has no finite XYZ
  EXPECT_FALSE(std::isnan(r) || std::isnan(g) || std::isnan(b));
}

TEST(ColorSpaceMappingWarp, GamutAndNames) {
  const CColorSpaceMappingWarp7 warp7;
  const CColorSpaceMappingWarp6 warp6;
  EXPECT_EQ(std::string("Warp7"), warp7.GetName());
  EXPECT_EQ(std::string("Warp6"), warp6.GetName());
  // The vector starts with two elements and later goes from seven points to six, so GetGamut must
  // set the size itself and not append.
  std::vector<CIE_xy> points(2);
  CIE_xy white;
  warp7.GetGamut(points, white);
  ASSERT_EQ(7u, points.size());
  EXPECT_EQ(0.5426274, points[1].x);
  EXPECT_EQ(0.13198098, points[6].y);
  EXPECT_EQ(kWhiteX, white.x);
  warp6.GetGamut(points, white);
  ASSERT_EQ(6u, points.size());
  EXPECT_EQ(0.485612, points[1].x);
}

}  // namespace
