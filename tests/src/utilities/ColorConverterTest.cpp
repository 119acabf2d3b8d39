/*
 * Exercises a converter that holds one source colour, given as RGB, HSV, HSL, xy or colour
 * temperature, and answers in the other spaces on request. Setters bring their input into range, a
 * read converts and caches the result, and a new brightness has to discard what was cached.
 * Brightness is kept apart from chromaticity, so a colour can be switched off and on again without
 * being lost. A gamut set later does not move an xy colour already held, so it belongs before the
 * colour. The log tests at the end change the level of a shared logger and set it back after each
 * test.
 */
#include "src/utilities/ColorConverter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "color_space_conversion/MathEx/CGeometry.h"
#include "support/logging/Log.h"

namespace zubsdk {
namespace {

namespace log = zubsdk_lib::log;
using ColorRGB = ColorValues::ColorRGB;
using ColorHSV = ColorValues::ColorHSV;
using ColorHSL = ColorValues::ColorHSL;
using ColorXY = ColorValues::ColorXY;
using ::testing::HasSubstr;
using ::testing::Not;

// Chromaticities are compared to 1e-4 (the published examples carry five
// digits), kelvin to 1 K, HSV/HSL components to 1e-9 where nothing is
// computed, and RGB channels exactly.
constexpr double XY_TOLERANCE = 1e-4;
constexpr double KELVIN_TOLERANCE = 1.0;
constexpr double EXACT = 1e-9;

// Compares channel by channel so that a failure names the channel. Failures are reported at these
// lines and not at the caller, which is why the loops add a SCOPED_TRACE.
void expect_rgb(const ColorRGB& actual, int red, int green, int blue) {
  EXPECT_EQ(actual.red, red);
  EXPECT_EQ(actual.green, green);
  EXPECT_EQ(actual.blue, blue);
}

// The gamut is taken as a reference to an array of exactly three points, so an array of another
// size does not compile.
bool inside(const ColorXY& xy, const ColorXY (&gamut)[3]) {
  const auto p = [](const ColorXY& c) { return GPoint(c.x, c.y); };
  return CGeometry::TriangleIsInside(p(gamut[0]), p(gamut[1]), p(gamut[2]), p(xy));
}

// A gamut much smaller than the default one, as a light with a narrow
// colour range has.
constexpr ColorXY NARROW_GAMUT[3] = {{0.675, 0.322}, {0.409, 0.518}, {0.167, 0.04}};

// Kelvin values are held between 1667 and 100000, whether they were given as kelvin or as mired,
// and both readings come from the clamped value.
TEST(ColorConverterTest, ColourTemperatureIsClampedOnTheWayInAndOut) {
  struct Case {
    const char* name;
    std::function<void(ColorConverter&)> set;
    double kelvin;
    int mired;
  };
  // Mired is a million divided by kelvin. 700 mired would be about 1429 K, so it is raised to 1667
  // K, and 1e6 / 1667 = 599.88 reads back as 599, with the fraction dropped. At the other end 5
  // mired would be 200000 K, which becomes 100000 K and reads as 10. 153 mired keeps its
  // fractional kelvin value, so it reads back unchanged.
  const Case cases[] = {
      {"mired 700", [](ColorConverter& c) { c.set_ct_mired(700); }, 1667.0, 599},
      {"mired 5", [](ColorConverter& c) { c.set_ct_mired(5); }, 100000.0, 10},
      {"mired 153", [](ColorConverter& c) { c.set_ct_mired(153); }, 1e6 / 153, 153},
      {"kelvin 1000", [](ColorConverter& c) { c.set_ct_kelvin(1000); }, 1667.0, 599},
      {"kelvin 200000", [](ColorConverter& c) { c.set_ct_kelvin(200000); }, 100000.0, 10},
      {"kelvin 2700", [](ColorConverter& c) { c.set_ct_kelvin(2700); }, 2700.0, 370},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColorConverter converter;
    c.set(converter);
    EXPECT_DOUBLE_EQ(converter.get_ct_kelvin(), c.kelvin);
    EXPECT_EQ(converter.get_ct_mired(), c.mired);
  }
}

// The first point is close to daylight white, while the other two are strongly saturated and lie
// far from the white curve, yet still have to give a usable temperature. No brightness is set, so
// the reading must not depend on one.
TEST(ColorConverterTest, XyReadsAsColourTemperatureAfterThePullTowardsItsWhite) {
  struct Case {
    ColorXY xy;
    double kelvin;
  };
  const Case cases[] = {
      {{0.31272661, 0.32902313}, 6502.0},
      {{0.700606, 0.299301}, 3306.0},
      {{0.135503, 0.039879}, 10051.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kelvin);
    ColorConverter converter;
    converter.set_xy(c.xy);
    EXPECT_NEAR(converter.get_ct_kelvin(), c.kelvin, KELVIN_TOLERANCE);
  }
}

// No brightness is set here either: the chromaticity of a temperature is available without it,
// although the same colour would read as black in RGB.
TEST(ColorConverterTest, ColourTemperatureReadsAsTheWhiteCurvePoint) {
  ColorConverter converter;
  converter.set_ct_kelvin(2700);
  const ColorXY xy = converter.get_xy();
  EXPECT_NEAR(xy.x, 0.45981, XY_TOLERANCE);
  EXPECT_NEAR(xy.y, 0.41051, XY_TOLERANCE);
}

TEST(ColorConverterTest, ColourTemperatureIsMovedIntoTheGamut) {
  ColorConverter converter;
  converter.set_gamut(NARROW_GAMUT[0], NARROW_GAMUT[1], NARROW_GAMUT[2]);
  converter.set_ct_kelvin(1667);  // deep orange, outside the narrow triangle
  const ColorXY xy = converter.get_xy();
  // Only membership of the triangle is required, not a particular point, so the test does not fix
  // how the temperature is moved there.
  EXPECT_TRUE(inside(xy, NARROW_GAMUT)) << xy.x << ", " << xy.y;
}

TEST(ColorConverterTest, HsvAndHslAreClippedWhenSet) {
  ColorConverter converter;
  // Hue is circular and wraps, so 1.25 becomes 0.25. Saturation and value are not, so 1.5 is cut
  // to 1.0 and 0.75 stays.
  converter.set_hsv({1.25, 1.5, 0.75});
  const ColorHSV hsv = converter.get_hsv();
  EXPECT_NEAR(hsv.hue, 0.25, EXACT);
  EXPECT_NEAR(hsv.saturation, 1.0, EXACT);
  EXPECT_NEAR(hsv.value, 0.75, EXACT);

  // Replaces the HSV source in the same converter. A negative hue wraps upwards, -0.75 + 1 = 0.25,
  // and it is kept although saturation 0 and lightness 1 describe plain white, because reading the
  // source space involves no conversion.
  converter.set_hsl({-0.75, -1.0, 2.0});
  const ColorHSL hsl = converter.get_hsl();
  EXPECT_NEAR(hsl.hue, 0.25, EXACT);
  EXPECT_NEAR(hsl.saturation, 0.0, EXACT);
  EXPECT_NEAR(hsl.lightness, 1.0, EXACT);
}

TEST(ColorConverterTest, RgbChannelsAreClampedAndRoundedHalfAwayFromZero) {
  ColorConverter converter;
  converter.set_rgb({-20, 300, 128});
  expect_rgb(converter.get_rgb(), 0, 255, 128);

  // Each channel is 0.5 * 255 = 127.5 and must come out as 128; cutting off the fraction would
  // give 127.
  converter.set_hsv({0.0, 0.0, 0.5});  // grey 127.5
  expect_rgb(converter.get_rgb(), 128, 128, 128);
}

// A value of zero turned into RGB would be plain black and lose the colour. The converter
// therefore has to keep hue and saturation and report the off state separately: RGB, value and
// brightness read zero, while hue, saturation and xy still describe the colour.
TEST(ColorConverterTest, ZeroValueKeepsTheHueButReadsAsOff) {
  ColorConverter converter;
  converter.set_hsv({0.25, 1.0, 0.0});
  expect_rgb(converter.get_rgb(), 0, 0, 0);
  const ColorHSV hsv = converter.get_hsv();
  EXPECT_NEAR(hsv.hue, 0.25, EXACT);
  EXPECT_NEAR(hsv.saturation, 1.0, EXACT);
  EXPECT_EQ(hsv.value, 0.0);
  EXPECT_EQ(converter.get_brightness(), 0.0);
  // The three chromaticity coordinates add up to 1 and the third is not negative, so x + y cannot
  // exceed 1 for a real colour.
  const ColorXY xy = converter.get_xy();
  EXPECT_GT(xy.x + xy.y, 0.1);  // a real chromaticity, not black's (0, 0)
  EXPECT_LE(xy.x + xy.y, 1.0);

  converter.set_hsl({0.5, 1.0, 0.0});
  EXPECT_EQ(converter.get_hsl().lightness, 0.0);
  EXPECT_NEAR(converter.get_hsl().hue, 0.5, EXACT);
  expect_rgb(converter.get_rgb(), 0, 0, 0);
  // The off flag survives a conversion that ends in HSV.
  EXPECT_EQ(converter.get_hsv().value, 0.0);
}

// Here the source itself is black, so there is no hue to keep, unlike a colour with value zero.
// The chromaticity formula would divide zero by zero, and the fixed answer (0, 0) stands in for
// that.
TEST(ColorConverterTest, BlackReadsAsZeroChromaticityAndBrightness) {
  ColorConverter converter;
  converter.set_rgb({0, 0, 0});
  const ColorXY xy = converter.get_xy();
  EXPECT_EQ(xy.x, 0.0);
  EXPECT_EQ(xy.y, 0.0);
  EXPECT_EQ(converter.get_brightness(), 0.0);
  const ColorHSV hsv = converter.get_hsv();
  EXPECT_EQ(hsv.hue, 0.0);
  EXPECT_EQ(hsv.saturation, 0.0);
  EXPECT_EQ(hsv.value, 0.0);
}

// Out-of-range levels are cut to 0 and 1, so 1.7 reads as 1.0 and -0.5 as off.
TEST(ColorConverterTest, BrightnessIsClampedAndZeroOrNegativeTurnsTheColourOff) {
  struct Case {
    double brightness;
    double read;
  };
  const Case cases[] = {{-0.5, 0.0}, {0.0, 0.0}, {0.4, 0.4}, {1.0, 1.0}, {1.7, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brightness);
    ColorConverter converter;
    converter.set_xy({0.4, 0.4});
    converter.set_brightness(c.brightness);
    EXPECT_DOUBLE_EQ(converter.get_brightness(), c.read);
    const ColorRGB rgb = converter.get_rgb();
    const int largest = std::max({rgb.red, rgb.green, rgb.blue});
    // Brightness is the level of the strongest channel, not an average: 0.4 must give a largest
    // channel of 0.4 * 255 = 102.
    EXPECT_EQ(largest, static_cast<int>(std::lround(c.read * 255))) << rgb.red << " " << rgb.green << " " << rgb.blue;
  }
}

// Not-a-number reaches a converter from a binding or from arithmetic on a
// bridge's values; the integer answers must stay within their ranges.
TEST(ColorConverterTest, NotANumberGivesIntegersWithinTheirRanges) {
  // Comparisons with not-a-number are false, so an ordinary range check can let it through, and
  // converting it to an integer is undefined behaviour. It has to be dealt with before the integer
  // results are made.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(ColorConverter&)> set;
  };
  // The xy case also sets a brightness, because a colour without one reads as black and would say
  // little about its channels.
  const Case cases[] = {
      {"kelvin", [nan](ColorConverter& c) { c.set_ct_kelvin(nan); }},
      {"xy", [nan](ColorConverter& c) { c.set_xy({nan, nan}); c.set_brightness(1); }},
      {"hsv", [nan](ColorConverter& c) { c.set_hsv({nan, nan, nan}); }},
      {"hsl", [nan](ColorConverter& c) { c.set_hsl({nan, nan, nan}); }},
      {"brightness", [nan](ColorConverter& c) { c.set_xy({0.4, 0.4}); c.set_brightness(nan); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColorConverter converter;
    c.set(converter);
    // The upper bound is 600 and not 599, the largest mired of a clamped temperature, because 600
    // is the answer when no usable temperature exists.
    const int mired = converter.get_ct_mired();
    EXPECT_GE(mired, 10);
    EXPECT_LE(mired, 600);
    const ColorRGB rgb = converter.get_rgb();
    for (const int channel : {rgb.red, rgb.green, rgb.blue}) {
      EXPECT_GE(channel, 0);
      EXPECT_LE(channel, 255);
    }
  }
}

// Neither xy nor a temperature says how bright the light is. A caller who wants a visible RGB
// value must set the brightness as well.
TEST(ColorConverterTest, MissingBrightnessCountsAsZero) {
  ColorConverter from_xy;
  from_xy.set_xy({0.4, 0.4});
  EXPECT_EQ(from_xy.get_brightness(), 0.0);
  expect_rgb(from_xy.get_rgb(), 0, 0, 0);

  ColorConverter from_ct;
  from_ct.set_ct_kelvin(4000);
  EXPECT_EQ(from_ct.get_brightness(), 0.0);
  expect_rgb(from_ct.get_rgb(), 0, 0, 0);
}

// The first get_rgb fills the cache at full brightness. A second converter that has never held
// that brightness supplies the expected result, so a stale cache entry would show as a difference.
TEST(ColorConverterTest, NewBrightnessDiscardsTheCachedResult) {
  ColorConverter converter;
  converter.set_xy({0.3, 0.3});
  converter.set_brightness(1.0);
  const ColorRGB bright = converter.get_rgb();  // cached now
  converter.set_brightness(0.5);
  const ColorRGB dimmed = converter.get_rgb();

  ColorConverter fresh;
  fresh.set_xy({0.3, 0.3});
  fresh.set_brightness(0.5);
  const ColorRGB expected = fresh.get_rgb();
  expect_rgb(dimmed, expected.red, expected.green, expected.blue);
  // Equality with the fresh converter would also hold if both ignored brightness, so the dimmed
  // colour must be darker as well.
  EXPECT_LT(std::max({dimmed.red, dimmed.green, dimmed.blue}), std::max({bright.red, bright.green, bright.blue}));
}

// RGB, HSV and HSL carry their brightness in the colour itself; a new
// brightness must win over what the colour carried, and must not change
// which colour it is.
TEST(ColorConverterTest, NewBrightnessIsReadBackForEverySourceKeepingTheColour) {
  struct Case {
    const char* name;
    std::function<void(ColorConverter&)> set;
  };
  // The brightness a source carries is its strongest channel, which for HSL is not the lightness:
  // {0.6, 0.9, 0.4} has 0.4 + 0.9 * 0.4 = 0.76.
  const Case sources[] = {
      {"rgb", [](ColorConverter& c) { c.set_rgb({255, 128, 0}); }},
      {"rgb dim", [](ColorConverter& c) { c.set_rgb({20, 60, 90}); }},
      {"hsv", [](ColorConverter& c) { c.set_hsv({0.1, 0.8, 1.0}); }},
      {"hsv grey", [](ColorConverter& c) { c.set_hsv({0.3, 0.0, 0.6}); }},
      {"hsl", [](ColorConverter& c) { c.set_hsl({0.6, 0.9, 0.4}); }},
      {"hsl pale", [](ColorConverter& c) { c.set_hsl({0.9, 0.5, 0.8}); }},
      {"xy", [](ColorConverter& c) { c.set_xy({0.3, 0.4}); c.set_brightness(1.0); }},
  };
  for (const Case& source : sources) {
    for (const double brightness : {0.5, 0.2, 1.0}) {
      SCOPED_TRACE(::testing::Message() << source.name << " to " << brightness);
      ColorConverter converter;
      source.set(converter);
      // These reads also fill the cache before the brightness changes, so results left over from
      // the old level would be caught below.
      const ColorXY xy_before = converter.get_xy();
      const ColorHSV hsv_before = converter.get_hsv();

      converter.set_brightness(brightness);
      EXPECT_NEAR(converter.get_brightness(), brightness, EXACT);
      const ColorXY xy = converter.get_xy();
      EXPECT_NEAR(xy.x, xy_before.x, 1e-9);
      EXPECT_NEAR(xy.y, xy_before.y, 1e-9);
      // The colour now reads as its chromaticity at that brightness does.
      ColorConverter same;
      // The reference is built from the earlier chromaticity and the new brightness alone, so the
      // source space must make no difference to the answer.
      same.set_xy(xy_before);
      same.set_brightness(brightness);
      const ColorHSV hsv = converter.get_hsv();
      const ColorHSV expected = same.get_hsv();
      // A grey has no hue in its chromaticity, so the reference cannot supply one. The hue read
      // before the change must survive instead, which is 0.3 for the grey HSV source.
      EXPECT_NEAR(hsv.hue, hsv_before.saturation > 0 ? expected.hue : hsv_before.hue, 1e-6);
      EXPECT_NEAR(hsv.saturation, expected.saturation, 1e-6);
      EXPECT_NEAR(hsv.value, brightness, 1e-9);
      const ColorRGB rgb = converter.get_rgb();
      const ColorRGB expected_rgb = same.get_rgb();
      expect_rgb(rgb, expected_rgb.red, expected_rgb.green, expected_rgb.blue);
      // The largest channel follows the brightness directly, for example 0.2 * 255 = 51.
      EXPECT_EQ(std::max({rgb.red, rgb.green, rgb.blue}), std::lround(brightness * 255));
      // Read again without a read in between: the same answer.
      converter.set_brightness(brightness);
      EXPECT_NEAR(converter.get_brightness(), brightness, EXACT);
    }
  }
}

TEST(ColorConverterTest, NewBrightnessOfARgbSourceAfterOffAndOfBlack) {
  ColorConverter converter;
  converter.set_rgb({200, 100, 50});
  const ColorXY xy_before = converter.get_xy();
  // Scaling the channels by zero would erase the ratio between them, so the colour must be kept
  // elsewhere while the brightness is zero.
  converter.set_brightness(0.0);
  EXPECT_EQ(converter.get_brightness(), 0.0);
  expect_rgb(converter.get_rgb(), 0, 0, 0);
  converter.set_brightness(0.6);  // back on: the colour survived the off level
  EXPECT_NEAR(converter.get_brightness(), 0.6, EXACT);
  EXPECT_NEAR(converter.get_xy().x, xy_before.x, 1e-6);
  EXPECT_NEAR(converter.get_xy().y, xy_before.y, 1e-6);

  // Black has no channel that could be raised, so the new brightness is remembered and read back
  // while RGB stays at zero and the chromaticity stays at (0, 0).
  ColorConverter black;
  black.set_rgb({0, 0, 0});
  black.set_brightness(0.4);
  EXPECT_NEAR(black.get_brightness(), 0.4, EXACT);
  expect_rgb(black.get_rgb(), 0, 0, 0);
  EXPECT_EQ(black.get_xy().x, 0.0);
}

// Chromaticity alone does not bring an RGB colour back, so its brightness travels with it. For
// {90, 10, 160} that is about 160 / 255 = 0.63. One step of difference per channel is allowed for
// rounding.
TEST(ColorConverterTest, RgbSurvivesTheWayThroughXyAndBack) {
  const ColorRGB colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {200, 100, 50},
                              {17, 200, 180}, {255, 255, 255}, {90, 10, 160}};
  for (const ColorRGB& colour : colours) {
    SCOPED_TRACE(::testing::Message() << colour.red << " " << colour.green << " " << colour.blue);
    ColorConverter there;
    there.set_rgb(colour);
    const ColorXY xy = there.get_xy();
    const double brightness = there.get_brightness();

    ColorConverter back;
    back.set_xy(xy);
    back.set_brightness(brightness);
    const ColorRGB rgb = back.get_rgb();
    EXPECT_NEAR(rgb.red, colour.red, 1);
    EXPECT_NEAR(rgb.green, colour.green, 1);
    EXPECT_NEAR(rgb.blue, colour.blue, 1);
  }
}

// An outside point goes to the closest point of the closest edge. For (0.75, 0.75) the edge x + y
// = 1 is met at a right angle in (0.5, 0.5). Where the foot of that line falls beyond the end of
// an edge, as for (1.2, -0.2), the corner itself is taken.
TEST(ColorConverterTest, XyOutsideTheGamutMovesToTheNearestPointOfItsEdges) {
  struct Case {
    const char* name;
    ColorXY given;
    ColorXY stored;
  };
  // Default gamut (1, 0), (0, 1), (0, 0).
  const Case cases[] = {
      {"inside stays", {0.3, 0.3}, {0.3, 0.3}},
      {"on an edge stays", {0.5, 0.5}, {0.5, 0.5}},
      {"beyond first-second", {0.75, 0.75}, {0.5, 0.5}},
      {"beyond first-third", {0.4, -0.2}, {0.4, 0.0}},
      {"beyond second-third", {-0.3, 0.6}, {0.0, 0.6}},
      // Equally near to first-second and first-third: both give the corner.
      {"tie at the first corner", {1.2, -0.2}, {1.0, 0.0}},
      {"tie at the third corner", {-0.1, -0.1}, {0.0, 0.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColorConverter converter;
    converter.set_xy(c.given);
    const ColorXY xy = converter.get_xy();
    EXPECT_NEAR(xy.x, c.stored.x, EXACT);
    EXPECT_NEAR(xy.y, c.stored.y, EXACT);
  }
}

TEST(ColorConverterTest, DefaultGamutMovesNoValidChromaticity) {
  ColorConverter converter;
  // Walks a grid with steps of 0.05 over the whole default triangle, edges and corners included,
  // which makes 231 points.
  for (int i = 0; i <= 20; ++i) {
    for (int j = 0; i + j <= 20; ++j) {
      const ColorXY given{i / 20.0, j / 20.0};
      converter.set_xy(given);
      const ColorXY xy = converter.get_xy();
      // Points on the edge x + y = 1 may round to just outside; they move by
      // no more than that rounding.
      ASSERT_NEAR(xy.x, given.x, 1e-15);
      ASSERT_NEAR(xy.y, given.y, 1e-15);
    }
  }
}

TEST(ColorConverterTest, SaturatedRgbLandsInsideANarrowGamut) {
  ColorConverter converter;
  converter.set_gamut(NARROW_GAMUT[0], NARROW_GAMUT[1], NARROW_GAMUT[2]);
  // The full primaries are more saturated than the narrow gamut allows, so they have to be moved
  // when they are read as xy.
  for (const ColorRGB& colour : {ColorRGB{255, 0, 0}, ColorRGB{0, 255, 0}, ColorRGB{0, 0, 255}}) {
    converter.set_rgb(colour);
    const ColorXY xy = converter.get_xy();
    EXPECT_TRUE(inside(xy, NARROW_GAMUT)) << xy.x << ", " << xy.y;
  }
  // A new gamut does not move the colour already held.
  converter.set_xy({0.3, 0.3});
  // All three corners have an x of at least 0.9, so (0.3, 0.3) lies far outside and any move would
  // be obvious.
  converter.set_gamut({1, 0}, {0.9, 0.1}, {0.95, 0.0});
  EXPECT_NEAR(converter.get_xy().x, 0.3, EXACT);
}

// The source is given a gamut, a colour that is off and then a new brightness, so a copy that lost
// any of these would convert differently. Exact comparison is possible because both run the same
// arithmetic on the same state.
TEST(ColorConverterTest, CloneConvertsExactlyLikeItsSource) {
  ColorConverter source;
  source.set_gamut(NARROW_GAMUT[0], NARROW_GAMUT[1], NARROW_GAMUT[2]);
  source.set_hsv({0.6, 0.8, 0.0});
  source.set_brightness(0.7);
  // The caller owns the copy. It is made before any read, so both converters do their own
  // conversions afterwards.
  const std::unique_ptr<ColorConverter> copy = source.clone();

  const ColorRGB a = source.get_rgb();
  const ColorRGB b = copy->get_rgb();
  expect_rgb(b, a.red, a.green, a.blue);
  EXPECT_EQ(copy->get_xy().x, source.get_xy().x);
  EXPECT_EQ(copy->get_brightness(), source.get_brightness());
  EXPECT_EQ(copy->get_ct_kelvin(), source.get_ct_kelvin());
  // Independent afterwards.
  copy->set_ct_kelvin(3000);
  EXPECT_NE(copy->get_ct_kelvin(), source.get_ct_kelvin());
}

// Comparing addresses shows whether a conversion was repeated: the second request for xy must
// return the same object. The accessor for a space the data does not hold returns null, so check
// the type, or the pointer, before using it.
TEST(ColorConverterTest, ConvertReturnsTheSourceOrTheCachedResult) {
  ColorConverter converter;
  converter.set_rgb({10, 20, 30});
  const ColorConverter::ColorData* rgb = converter.convert(COLOR_SPACE_TYPE_RGB);
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(rgb->get_type(), COLOR_SPACE_TYPE_RGB);
  const ColorConverter::ColorData* xy = converter.convert(COLOR_SPACE_TYPE_XY);
  ASSERT_NE(xy, nullptr);
  EXPECT_EQ(converter.convert(COLOR_SPACE_TYPE_XY), xy);  // the cache, not a new conversion
  EXPECT_NE(xy, rgb);
  EXPECT_EQ(xy->get_rgb(), nullptr);
  EXPECT_NE(xy->get_xy(), nullptr);
}

// Console output of the colour component at debug level, captured per test.
class ColorConverterLogTest : public ::testing::Test {
 protected:
  // The logger is shared by the whole program. TearDown therefore sets fixed values, INFO for all
  // components, so that debug output does not leak into later tests.
  void SetUp() override { log::log.set_console_log(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_COLOR); }
  void TearDown() override { log::log.set_console_log(log::LOG_LEVEL_INFO, log::LOG_COMPONENT_ALL); }

  template <typename Run>
  static std::string output_of(Run run) {
    ::testing::internal::CaptureStdout();
    // Only what is written during this call is returned. GoogleTest allows one stdout capture at a
    // time, so the function passed in must not call output_of itself.
    run();
    return ::testing::internal::GetCapturedStdout();
  }
};

TEST_F(ColorConverterLogTest, EachStepWritesItsNumbers) {
  struct Case {
    const char* name;
    std::function<void(ColorConverter&)> run;
    // Matched as a part of the output, since one read may write several steps. Lines that end with
    // a newline fix the result as well, while the others stop before the computed numbers.
    const char* line;
  };
  // RGB appears in these lines on a scale from 0 to 1, not 0 to 255. Hue is a fraction of the full
  // circle, so blue at 240 degrees is 240 / 360 = 0.666667.
  const Case cases[] = {
      {"ct to xy", [](ColorConverter& c) { c.set_ct_kelvin(2700); c.get_xy(); },
       "ZubSDK::Color   ~ <DEBUG>  : ColorConversion calculation step: ct 2700 to xy x:0.459806 y:0.41051\n"},
      {"hsv to rgb", [](ColorConverter& c) { c.set_hsv({0.5, 1, 1}); c.get_rgb(); },
       "ZubSDK::Color   ~ <DEBUG>  : ColorConversion calculation step: hsv h:0.5 s:1 v:1 to rgb r:0 g:1 b:1\n"},
      {"hsl to rgb", [](ColorConverter& c) { c.set_hsl({0, 1, 0.5}); c.get_rgb(); },
       "ZubSDK::Color   ~ <DEBUG>  : ColorConversion calculation step: hsl h:0 s:1 l:0.5 to rgb r:1 g:0 b:0\n"},
      {"rgb to hsv", [](ColorConverter& c) { c.set_rgb({0, 0, 255}); c.get_hsv(); },
       "ZubSDK::Color   ~ <DEBUG>  : ColorConversion calculation step: rgb r:0 g:0 b:1 to hsv h:0.666667 s:1 v:1\n"},
      {"rgb to hsl", [](ColorConverter& c) { c.set_rgb({255, 255, 255}); c.get_hsl(); },
       "ZubSDK::Color   ~ <DEBUG>  : ColorConversion calculation step: rgb r:1 g:1 b:1 to hsl h:0 s:0 l:1\n"},
      {"xy to ct", [](ColorConverter& c) { c.set_xy({0.31272661, 0.32902313}); c.get_ct_kelvin(); },
       "ZubSDK::Color   ~ <DEBUG>  : ColorConversion calculation step: xy x:0.312727 y:0.329023 to ct "},
      {"xy to rgb", [](ColorConverter& c) { c.set_xy({0.25, 0.25}); c.set_brightness(1e-5); c.get_rgb(); },
       "ZubSDK::Color   ~ <DEBUG>  : ColorConversion calculation step: xy x:0.25 y:0.25 bri:1e-05 to rgb r:"},
      {"rgb to xy", [](ColorConverter& c) { c.set_rgb({255, 255, 255}); c.get_xy(); },
       "ZubSDK::Color   ~ <DEBUG>  : ColorConversion calculation step: rgb r:1 g:1 b:1 to xy x:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColorConverter converter;
    const std::string output = output_of([&] { c.run(converter); });
    EXPECT_THAT(output, HasSubstr(c.line));
  }
}

// The answers for black are given directly, without a calculation, so even at debug level the
// output must be completely empty.
TEST_F(ColorConverterLogTest, BlackWritesNoRgbStep) {
  ColorConverter converter;
  converter.set_rgb({0, 0, 0});
  const std::string output = output_of([&] {
    converter.get_xy();
    converter.get_hsv();
  });
  EXPECT_EQ(output, "");
}

TEST_F(ColorConverterLogTest, UnusableInputIsReportedAndAnswersZeros) {
  // No colour has been set yet. The variables below start with values other than the expected
  // answers, so each read has to deliver its own result.
  ColorConverter converter;
  ColorRGB rgb{1, 1, 1};
  ColorXY xy{1, 1};
  double kelvin = 1;
  int mired = 0;
  double brightness = 1;
  const std::string output = output_of([&] {
    rgb = converter.get_rgb();
    xy = converter.get_xy();
    kelvin = converter.get_ct_kelvin();
    mired = converter.get_ct_mired();
    brightness = converter.get_brightness();
  });
  expect_rgb(rgb, 0, 0, 0);
  EXPECT_EQ(xy.x, 0.0);
  EXPECT_EQ(xy.y, 0.0);
  EXPECT_EQ(kelvin, 0.0);
  // The kelvin answer is 0, which cannot be divided into a million, so the mired answer is the
  // fixed upper value 600.
  EXPECT_EQ(mired, 600);
  EXPECT_EQ(brightness, 0.0);
  EXPECT_THAT(output,
              HasSubstr("ZubSDK::Color   ~ <ERROR>  : Color::recalculate - Unsupported color space as source\n"));

  // With a usable source in place, it is now the target that is refused. Callers of convert must
  // be ready for a null pointer.
  converter.set_rgb({1, 2, 3});
  const std::string unknown = output_of([&] {
    EXPECT_EQ(converter.convert(COLOR_SPACE_TYPE_NONE), nullptr);
    // A type from a caller's number, outside the enumeration.
    for (const int number : {6, 8, 100, -1}) {
      EXPECT_EQ(converter.convert(static_cast<ColorSpaceType>(number)), nullptr) << number;
    }
  });
  EXPECT_THAT(unknown, HasSubstr("ZubSDK::Color   ~ <ERROR>  : Color::recalculate - target space is unknown.\n"));
}

TEST_F(ColorConverterLogTest, NothingIsWrittenBelowDebugLevel) {
  // Overrides the level chosen by SetUp for this test only; TearDown still runs afterwards.
  log::log.set_console_log(log::LOG_LEVEL_INFO, log::LOG_COMPONENT_ALL);
  ColorConverter converter;
  converter.set_ct_kelvin(2700);
  // The conversion takes place during the read and not in the setter, so capturing get_rgb alone
  // covers the steps that would be logged at debug level.
  const std::string output = output_of([&] { converter.get_rgb(); });
  EXPECT_THAT(output, Not(HasSubstr("ColorConversion")));
}

}  // namespace
}  // namespace zubsdk
