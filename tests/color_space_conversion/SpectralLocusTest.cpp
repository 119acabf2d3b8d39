/*
 * Checks the table of spectral colours and the lookups built on it. Getxy turns a wavelength into
 * a chromaticity, GetWaveLength goes back by following the line from white (1/3, 1/3) through the
 * point, and IsInsideGamut tells whether a point lies within the locus. The tests feed the output
 * of one lookup into another, so an error in the table or in Getxy can also show up in the later
 * tests.
 */
#include <gtest/gtest.h>

#include <limits>

#include "color_space_conversion/Algorithms/SpectralLocus.h"

namespace {

using CIE::SpectralLocus;

TEST(SpectralLocus, TableCoversEveryNanometreWithNormalisedRows) {
  for (int i = 0; i < SpectralLocus::kLocusRows; ++i) {
    const SpectralLocus::tLocusEntry& row = SpectralLocus::Cie2DegLocusTable[i];
    // One row per nanometre from 360 makes the row index the wavelength minus 360.
    EXPECT_EQ(360.0 + i, row.wavelength);
    EXPECT_NEAR(1.0, row.x + row.y + row.z, 2e-8) << row.wavelength;
  }
}

TEST(SpectralLocus, ReferencePointsOfTheStandardObserver) {
  const struct {
    double nm;
    double x;
    double y;
  } cases[] = {{360, 0.17556, 0.005294}, {520, 0.074302, 0.833803}, {700, 0.73469, 0.26531},
               {480, 0.091294, 0.132702}, {555, 0.337363, 0.658848}, {600, 0.627037, 0.372491}};
  for (const auto& c : cases) {
    const CIE_xy xy = SpectralLocus::Getxy(c.nm);
    EXPECT_NEAR(c.x, xy.x, 1e-6) << c.nm;
    EXPECT_NEAR(c.y, xy.y, 1e-6) << c.nm;
  }
}

TEST(SpectralLocus, GetxyClampsAndInterpolates) {
  const CIE_xy first = SpectralLocus::Getxy(360);
  EXPECT_EQ(first.x, SpectralLocus::Getxy(359).x);
  EXPECT_EQ(first.y, SpectralLocus::Getxy(-1e9).y);
  EXPECT_EQ(SpectralLocus::Getxy(830).x, SpectralLocus::Getxy(1e9).x);
  // Not a number has no place in the table: it reads the first row instead
  // of an index taken from an undefined conversion.
  const CIE_xy nan = SpectralLocus::Getxy(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(first.x, nan.x);
  EXPECT_EQ(first.y, nan.y);
  const CIE_xy a = SpectralLocus::Getxy(520);
  const CIE_xy b = SpectralLocus::Getxy(521);
  const CIE_xy half = SpectralLocus::Getxy(520.5);
  EXPECT_NEAR((a.x + b.x) / 2, half.x, 1e-15);
  EXPECT_NEAR((a.y + b.y) / 2, half.y, 1e-15);
}

TEST(SpectralLocus, DominantWavelengthFindsTheLocusPoint) {
  for (double nm : {450.0, 490.5, 520.0, 575.25, 610.0, 650.0}) {
    const CIE_xy onLocus = SpectralLocus::Getxy(nm);
    // Halfway to white has the same dominant wavelength.
    EXPECT_NEAR(nm, SpectralLocus::GetWaveLength(onLocus.x, onLocus.y), 1e-6) << nm;
    EXPECT_NEAR(nm, SpectralLocus::GetWaveLength((onLocus.x + 1.0 / 3) / 2, (onLocus.y + 1.0 / 3) / 2), 1e-6) << nm;
  }
  // White itself gives no direction to follow, so a fixed 520 is the answer.
  EXPECT_EQ(520.0, SpectralLocus::GetWaveLength(1.0 / 3, 1.0 / 3));
}

TEST(SpectralLocus, PurplesAnswerTheNegatedComplementaryWavelength) {
  const double purple = SpectralLocus::GetWaveLength(0.35, 0.15);
  // The sign marks a purple, which no single wavelength matches; the bounds put its complement
  // between 490 and 570 nm.
  EXPECT_LT(purple, -490);
  EXPECT_GT(purple, -570);
  // The complement lies on the far side of white on the same line.
  const CIE_xy complement = SpectralLocus::Getxy(-purple);
  const double cross = (complement.x - 1.0 / 3) * (0.15 - 1.0 / 3) - (complement.y - 1.0 / 3) * (0.35 - 1.0 / 3);
  // A zero cross product proves only that the three points share a line; the wavelength bounds
  // above settle the side.
  EXPECT_NEAR(0.0, cross, 1e-6);
}

TEST(SpectralLocus, InsideGamutTable) {
  const struct {
    double x;
    double y;
    bool inside;
  } cases[] = {
      {1.0 / 3, 1.0 / 3, true}, {0.05, 0.3, true},  {0.1, 0.8, true},   {0.7, 0.29, true},  {0.08, 0.2, true},
      {0.25, 0.72, true},       {0.2, 0.7, true},   {0.6, 0.1, false},  {0.02, 0.1, false}, {0.3, 0.75, false},
      {0.8, 0.2, false},        {0.002, 0.5, false}, {0.2, 0.001, false}, {0.6, 0.5, false}, {0.05, 0.2, false},
      {0.28, 0.72, false},
  };
  // Some pairs sit close to the edge: at y = 0.72, x = 0.25 is inside and x = 0.28 outside.
  for (const auto& c : cases) {
    EXPECT_EQ(c.inside, SpectralLocus::IsInsideGamut(c.x, c.y)) << c.x << "," << c.y;
  }
  // Every locus point nudged towards white is inside.
  for (int nm = 380; nm < 700; nm += 7) {
    const CIE_xy p = SpectralLocus::Getxy(nm);
    // Moving 1% of the way to white keeps the point off the boundary, where rounding could tip the
    // answer.
    EXPECT_TRUE(SpectralLocus::IsInsideGamut(p.x + (1.0 / 3 - p.x) * 0.01, p.y + (1.0 / 3 - p.y) * 0.01)) << nm;
  }
}

}  // namespace
