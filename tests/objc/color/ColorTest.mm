// Colours from Objective-C: each model in and out, the limits the core
// applies, the gamut of a light model, nil value objects, a colour without a
// core colour, and a colour made before any storage location.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "objc/support/ObjcTest.h"
#include "test_support/Subprocess.h"
#include "test_support/domain/ModelSamples.h"
#import "wrappers/objc/color/YQDColor+Private.h"

namespace {

class ColorTest : public zub_test::ObjcTest {};

constexpr const char* COLOR_TEST_NO_STORAGE = "ZUB_OBJC_TEST_WITHOUT_STORAGE";

struct ColorTestPoint {
  double x;
  double y;
};

// The corners of the sample light model's gamut, as the catalogue lists them.
const ColorTestPoint COLOR_TEST_GAMUT[3] = {{0.674, 0.322}, {0.408, 0.517}, {0.168, 0.041}};

// The point of the gamut triangle's edges closest to p.
ColorTestPoint closest_on_gamut_edge(ColorTestPoint p) {
  ColorTestPoint best{0, 0};
  double best_distance = INFINITY;
  for (int i = 0; i < 3; ++i) {
    const ColorTestPoint a = COLOR_TEST_GAMUT[i];
    const ColorTestPoint b = COLOR_TEST_GAMUT[(i + 1) % 3];
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::fmin(1.0, std::fmax(0.0, t));
    const ColorTestPoint q{a.x + t * dx, a.y + t * dy};
    const double distance = std::hypot(p.x - q.x, p.y - q.y);
    if (distance < best_distance) {
      best_distance = distance;
      best = q;
    }
  }
  return best;
}

// A point outside the sample model's gamut (but inside the default one)
// moves to the closest point of its edge.
void expect_point_moved_to_sample_gamut() {
  YQDColorXY* outside = [[[YQDColorXY alloc] initWithX:0.2 Y:0.6] autorelease];
  YQDColor* color = [[[YQDColor alloc] initWithXY:outside
                                       brightness:1.0
                                            model:@(zub_test::ModelSamples::LIGHT_MODEL_ID)
                                        swVersion:nil] autorelease];
  const ColorTestPoint expected = closest_on_gamut_edge({0.2, 0.6});
  EXPECT_NEAR([[color xy] x], expected.x, 1e-3);
  EXPECT_NEAR([[color xy] y], expected.y, 1e-3);
}

TEST_F(ColorTest, RedReadsBackAsRedWithinTheDefaultGamut) {
  YQDColor* red = [YQDColor createWithRed:255 green:0 blue:0];
  YQDColorRGB* rgb = [red rgb];
  EXPECT_EQ([rgb red], 255);
  EXPECT_EQ([rgb green], 0);
  EXPECT_EQ([rgb blue], 0);
  YQDColorXY* xy = [red xy];
  EXPECT_GE([xy x], 0.0);
  EXPECT_GE([xy y], 0.0);
  EXPECT_LE([xy x] + [xy y], 1.0) << "inside the default triangle";
  EXPECT_GT([xy x], 0.6) << "a red point";
}

TEST_F(ColorTest, APointOutsideTheModelsGamutMovesToTheClosestEdgePoint) {
  expect_point_moved_to_sample_gamut();
  // The same point stays where it is in the default gamut.
  YQDColor* unbounded = [YQDColor createWithX:0.2 Y:0.6 brightness:1.0];
  EXPECT_NEAR([[unbounded xy] x], 0.2, 1e-9);
  EXPECT_NEAR([[unbounded xy] y], 0.6, 1e-9);
}

TEST_F(ColorTest, TheCoreLimitsWhatTheBindingPassesOn) {
  YQDColor* cut = [YQDColor createWithCTMired:153.9 brightness:0.5];
  YQDColor* whole = [YQDColor createWithCTMired:153 brightness:0.5];
  EXPECT_EQ([cut ctMired], 153.0);
  EXPECT_EQ([cut ctMired], [whole ctMired]);
  EXPECT_EQ([[cut xy] x], [[whole xy] x]);
  EXPECT_EQ([[cut xy] y], [[whole xy] y]);

  EXPECT_DOUBLE_EQ([[YQDColor createWithCTKelvin:1000 brightness:1.0] ctKelvin], 1667.0);
  EXPECT_DOUBLE_EQ([[YQDColor createWithX:0.4 Y:0.4 brightness:2.0] brightness], 1.0);
}

TEST_F(ColorTest, NilValueObjectsCountAsZeros) {
  YQDColor* black = [[[YQDColor alloc] initWithRGB:nil model:nil swVersion:nil] autorelease];
  ASSERT_NE(black, nil);
  YQDColorRGB* rgb = [black rgb];
  EXPECT_EQ([rgb red], 0);
  EXPECT_EQ([rgb green], 0);
  EXPECT_EQ([rgb blue], 0);
  const zubsdk::Color::ColorRGB none = [YQDColor unwrapColorRGB:nil];
  EXPECT_EQ(none.red + none.green + none.blue, 0);
  const zubsdk::Color::ColorXY origin = [YQDColor unwrapColorXY:nil];
  EXPECT_EQ(origin.x + origin.y, 0.0);
}

// Given no core colour the object readers answer nil and the numbers 0.
TEST_F(ColorTest, AColourWithoutCoreColourAnswersNilAndZero) {
  for (YQDColor* empty : {[YQDColor wrapColor:nullptr], [[[YQDColor alloc] init] autorelease]}) {
    EXPECT_EQ([empty cppColor], nullptr);
    EXPECT_EQ([empty rgb], nil);
    EXPECT_EQ([empty hsv], nil);
    EXPECT_EQ([empty hsl], nil);
    EXPECT_EQ([empty xy], nil);
    EXPECT_EQ([empty brightness], 0.0);
    EXPECT_EQ([empty ctKelvin], 0.0);
    EXPECT_EQ([empty ctMired], 0.0);
  }
}

TEST_F(ColorTest, ReadersAnswerNewValueObjectsAndTheCoreColourIsShared) {
  YQDColor* color = [YQDColor createWithHue:0.25 saturation:0.5 value:0.75];
  YQDColorHSV* first = [color hsv];
  YQDColorHSV* second = [color hsv];
  EXPECT_NE(first, second);
  EXPECT_EQ([first hue], [second hue]);
  EXPECT_EQ([first saturation], [second saturation]);
  EXPECT_EQ([first value], [second value]);
  [first setHue:0.9];
  EXPECT_EQ([[color hsv] hue], [second hue]) << "a changed value object does not change the colour";

  YQDColor* other = [YQDColor wrapColor:new zubsdk::Color(zubsdk::Color::ColorXY{0.3, 0.3}, 0.5, nullptr, nullptr)];
  std::shared_ptr<zubsdk::Color> shared = [other cppColorSmart];
  [color setCppColorSmart:shared];
  EXPECT_EQ([color cppColor], [other cppColor]);
  EXPECT_DOUBLE_EQ([color brightness], 0.5);
  EXPECT_NEAR([[[YQDColor createWithHue:0.5 saturation:1 lightness:0.5] hsl] lightness], 0.5, 1e-6);
}

// The catalogue opens its database; made before any storage location, the
// database stays closed with an error line and the built-in catalogue still
// gives the model its gamut. In a process of its own.
TEST_F(ColorTest, AColourMadeBeforeAnyStorageLocationGetsItsModelsGamut) {
  if (zub_test::is_rerun(COLOR_TEST_NO_STORAGE)) {
    expect_point_moved_to_sample_gamut();
    return;
  }
  const zub_test::ProgramEnd end = zub_test::rerun_self(zub_test::current_test_filter(), COLOR_TEST_NO_STORAGE);
  ASSERT_TRUE(end.started);
  EXPECT_EQ(end.signal, -1);
  EXPECT_EQ(end.exit_code, 0);
}

}  // namespace
