/*
 * Checks Color against the light catalogue: which gamut a model selects, how colours are clipped
 * to it, and what configure_model, clone and move do to the colour held. Triangles are read from
 * the catalogue through lights() and gamut_of(), so expectations follow its data instead of fixed
 * coordinates. A result is judged by its distance from that triangle, by an untouched reference
 * Color, or by a bare ColorConverter given the same corners and setter calls. The fixture loads
 * the catalogue before the tests run, because two of them examine captured console text.
 */
#include "src/utilities/Color.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "color_space_conversion/MathEx/CGeometry.h"
#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/utilities/ColorConverter.h"

namespace zubsdk {
namespace {

using ColorColorRGB = Color::ColorRGB;
using ColorColorHSV = Color::ColorHSV;
using ColorColorHSL = Color::ColorHSL;
using ColorColorXY = Color::ColorXY;

// Chromaticities that pass through the same arithmetic are compared exactly;
// points checked against a triangle may lie on its edge, up to 1e-9.
constexpr double ON_EDGE = 1e-9;
constexpr double COLOR_EXACT = 1e-12;

// Has to stay absent from the catalogue, or the log line expected for it would not appear.
constexpr char UNKNOWN_MODEL[] = "NOPE99";
// Holds the whole line with its level prefix and newline, because count() searches for it
// literally; a change of log layout has to be repeated here.
constexpr char UNKNOWN_MODEL_LINE[] =
    "ZubSDK::Core    ~ <ERROR>  : Color: could not find light info for specified model and swversion. Use default "
    "gamut\n";
// A colour light of the catalogue and a light without colour.
constexpr char COLOUR_MODEL[] = "ZQA101";
constexpr char DIMMABLE_MODEL[] = "ZQD401";

// The cast is unchecked, so it relies on the base stored under KNOWLEDGE_BASE_TYPE_LIGHTS being a
// LightsKnowledgeBase.
const LightsKnowledgeBase& lights() {
  const auto* lights = static_cast<const LightsKnowledgeBase*>(
      KnowledgeBase::instance().get_knowledge_base(KNOWLEDGE_BASE_TYPE_LIGHTS));
  EXPECT_NE(lights, nullptr);
  return *lights;
}

struct Triangle {
  GPoint corner[3];
};

// Keeps the corners in catalogue order, because ConstructorsSetTheColourAfterTheGamut passes them
// to set_gamut() by position. The model has to be in the catalogue and have a three-point gamut.
Triangle gamut_of(const char* model_id) {
  const LightInfo* light = lights().get_light(model_id, nullptr);
  EXPECT_NE(light, nullptr) << model_id;
  const auto& points = light->get_gamut().get_color_points();
  EXPECT_EQ(points.size(), 3u) << model_id;
  Triangle t;
  for (int i = 0; i < 3; ++i) {
    t.corner[i] = GPoint(points[i].getX(), points[i].getY());
  }
  return t;
}

// Measures how far the clip moves the point, so a colour already within the triangle gives a
// result near zero, which callers compare with ON_EDGE.
double distance_outside(const Triangle& t, const ColorColorXY& xy) {
  const GPoint p(xy.x, xy.y);
  return CGeometry::Distance(p, CGeometry::TriangleClipToClosestPoint(t.corner[0], t.corner[1], t.corner[2], p));
}

// A point well outside every catalogue gamut, but a valid chromaticity.
constexpr ColorColorXY DEEP_RED{0.9, 0.08};

// GoogleTest allows one stdout capture at a time, so run must not start another or call this
// function itself.
template <typename Run>
std::string console_output(Run run) {
  ::testing::internal::CaptureStdout();
  run();
  return ::testing::internal::GetCapturedStdout();
}

// The search resumes one character after each match, so overlapping matches count: "aa" is found
// twice in "aaa", at 0 and at 1.
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

class ColorTest : public ::testing::Test {
 protected:
  // The catalogue logs its own start-up once; keep that out of the captures.
  static void SetUpTestSuite() { lights(); }
};

TEST_F(ColorTest, EveryCatalogueGamutBoundsTheColoursOfItsLights) {
  int gamuts_checked = 0;
  for (const Gamut& gamut : lights().get_gamuts()) {
    // gamut_of() expects exactly three points, so other gamuts have to be left out before it is
    // called.
    if (gamut.get_color_points().size() != 3) {
      continue;
    }
    const LightInfo* light = nullptr;
    for (const LightInfo& candidate : lights().get_lights()) {
      // Identifiers are C strings, so strcmp compares their text where == would compare addresses.
      // The first light with the gamut stands for the others.
      if (std::strcmp(candidate.get_gamut().get_identifier(), gamut.get_identifier()) == 0) {
        light = &candidate;
        break;
      }
    }
    if (light == nullptr) {
      continue;  // a gamut no light uses
    }
    SCOPED_TRACE(::testing::Message() << "gamut " << gamut.get_identifier() << ", light " << light->get_model_id());
    const Triangle triangle = gamut_of(light->get_model_id());

    // Full primaries are corners of the RGB space, hence the RGB inputs most likely to need
    // clipping.
    for (const ColorColorRGB& rgb : {ColorColorRGB{255, 0, 0}, ColorColorRGB{0, 255, 0}, ColorColorRGB{0, 0, 255}}) {
      Color colour(rgb, light->get_model_id(), light->get_sw_version());
      EXPECT_LE(distance_outside(triangle, colour.get_xy()), ON_EDGE);
    }
    Color outside(DEEP_RED, 1.0, light->get_model_id(), light->get_sw_version());
    EXPECT_LE(distance_outside(triangle, outside.get_xy()), ON_EDGE);
    // The double literal selects the kelvin constructor; an int in its place would select the
    // mired one, as in the last two rows of ConstructorsSetTheColourAfterTheGamut.
    Color warm(1667.0, 1.0, light->get_model_id(), light->get_sw_version());
    EXPECT_LE(distance_outside(triangle, warm.get_xy()), ON_EDGE);

    // Each corner, pushed outwards from the centre, reads back as the corner:
    // the colour uses the catalogue's corners in the catalogue's order.
    const GPoint centre = (triangle.corner[0] + triangle.corner[1] + triangle.corner[2]) * (1.0 / 3);
    for (const GPoint& corner : triangle.corner) {
      // Goes a tenth of the centre-to-corner distance past the corner: centre x 0.3 and corner x
      // 0.6 give 0.63. The corner is the nearest triangle point as long as neither edge leaving it
      // makes an acute angle with this outward direction, which a very flat, obtuse gamut could
      // violate.
      const GPoint beyond = corner + (corner - centre) * 0.1;
      Color colour(ColorColorXY{beyond.x, beyond.y}, 1.0, light->get_model_id(), light->get_sw_version());
      EXPECT_NEAR(colour.get_xy().x, corner.x, COLOR_EXACT);
      EXPECT_NEAR(colour.get_xy().y, corner.y, COLOR_EXACT);
    }
    ++gamuts_checked;
  }
  // Without this check the two continue branches could skip the whole catalogue and the test would
  // still pass.
  EXPECT_GE(gamuts_checked, 2);  // the catalogue's colour gamuts were reached
}

TEST_F(ColorTest, UnknownModelIsLoggedOnceAndUsesTheDefaultGamut) {
  std::unique_ptr<Color> colour;
  // The reads and the clone sit inside the capture too, so a repeated failing lookup in any of
  // them would raise the count above 1.
  const std::string output = console_output([&] {
    colour = std::make_unique<Color>(DEEP_RED, 1.0, UNKNOWN_MODEL, "1.0");
    colour->get_xy();
    colour->get_rgb();
    // clone() returns an owning raw pointer, so the unused copy is deleted at once.
    delete colour->clone();
  });
  EXPECT_EQ(count(output, UNKNOWN_MODEL_LINE), 1) << output;
  EXPECT_DOUBLE_EQ(colour->get_xy().x, DEEP_RED.x);  // the default gamut holds every chromaticity
  EXPECT_DOUBLE_EQ(colour->get_xy().y, DEEP_RED.y);
  // The model text is kept even though its lookup failed.
  EXPECT_EQ(colour->get_model_id(), UNKNOWN_MODEL);
}

TEST_F(ColorTest, NullOrEmptyModelSelectsTheDefaultLightWithoutComplaint) {
  // The cast gives both list elements the type const char*; a bare nullptr next to "" would leave
  // the loop's list type undeducible.
  for (const char* model : {static_cast<const char*>(nullptr), ""}) {
    std::unique_ptr<Color> colour;
    const std::string output =
        console_output([&] { colour = std::make_unique<Color>(DEEP_RED, 1.0, model, nullptr); });
    // Any output fails this, including the catalogue's start-up lines, which is why
    // SetUpTestSuite() triggers them earlier.
    EXPECT_EQ(output, "");
    EXPECT_DOUBLE_EQ(colour->get_xy().x, DEEP_RED.x);
  }
}

TEST_F(ColorTest, ConstructorsSetTheColourAfterTheGamut) {
  // Pairs a constructor call with the setter calls that must have the same effect on a bare
  // converter.
  struct Case {
    const char* name;
    std::function<Color()> make;
    std::function<void(ColorConverter&)> set;
  };
  const Case cases[] = {
      {"rgb", [] { return Color(ColorColorRGB{250, 20, 10}, COLOUR_MODEL, nullptr); },
       [](ColorConverter& c) { c.set_rgb({250, 20, 10}); }},
      {"hsv", [] { return Color(ColorColorHSV{0.95, 1.0, 0.8}, COLOUR_MODEL, nullptr); },
       [](ColorConverter& c) { c.set_hsv({0.95, 1.0, 0.8}); }},
      {"hsl", [] { return Color(ColorColorHSL{0.4, 1.0, 0.5}, COLOUR_MODEL, nullptr); },
       [](ColorConverter& c) { c.set_hsl({0.4, 1.0, 0.5}); }},
      {"xy", [] { return Color(DEEP_RED, 0.6, COLOUR_MODEL, nullptr); },
       [](ColorConverter& c) { c.set_xy(DEEP_RED); c.set_brightness(0.6); }},
      {"kelvin", [] { return Color(1800.0, 0.3, COLOUR_MODEL, nullptr); },
       [](ColorConverter& c) { c.set_ct_kelvin(1800.0); c.set_brightness(0.3); }},
      {"mired", [] { return Color(500, 0.3, COLOUR_MODEL, nullptr); },
       [](ColorConverter& c) { c.set_ct_mired(500); c.set_brightness(0.3); }},
  };
  const Triangle t = gamut_of(COLOUR_MODEL);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColorConverter expected;
    // The gamut goes in before the colour, because a later gamut change does not move a colour
    // already held; the other order would leave the xy row's DEEP_RED unclipped.
    expected.set_gamut({t.corner[0].x, t.corner[0].y}, {t.corner[1].x, t.corner[1].y}, {t.corner[2].x, t.corner[2].y});
    c.set(expected);
    Color colour = c.make();
    const ColorColorXY xy = colour.get_xy();
    // Exact comparison of doubles is intended: both sides run the same operations on the same
    // inputs, so even a rounding difference means the steps diverged.
    EXPECT_EQ(xy.x, expected.get_xy().x);
    EXPECT_EQ(xy.y, expected.get_xy().y);
    EXPECT_EQ(colour.get_brightness(), expected.get_brightness());
    const ColorColorRGB rgb = colour.get_rgb();
    const ColorColorRGB expected_rgb = expected.get_rgb();
    EXPECT_EQ(rgb.red, expected_rgb.red);
    EXPECT_EQ(rgb.green, expected_rgb.green);
    EXPECT_EQ(rgb.blue, expected_rgb.blue);
    EXPECT_EQ(colour.get_ct_mired(), expected.get_ct_mired());
  }
}

TEST_F(ColorTest, ColourWithoutRepresentationAnswersZeros) {
  // This constructor sets a model but no colour.
  Color colour(COLOUR_MODEL, nullptr);
  const ColorColorRGB rgb = colour.get_rgb();
  EXPECT_EQ(rgb.red, 0);
  EXPECT_EQ(rgb.green, 0);
  EXPECT_EQ(rgb.blue, 0);
  EXPECT_EQ(colour.get_xy().x, 0.0);
  EXPECT_EQ(colour.get_xy().y, 0.0);
  EXPECT_EQ(colour.get_ct_kelvin(), 0.0);
  EXPECT_EQ(colour.get_brightness(), 0.0);
  // Mired answers 600 although kelvin answers 0, so a zero test on the mired value does not detect
  // an unset colour.
  EXPECT_EQ(colour.get_ct_mired(), 600);
}

TEST_F(ColorTest, ConfigureModelKeepsTextsThatAreNotGiven) {
  Color colour(ColorColorRGB{255, 0, 0}, COLOUR_MODEL, "5.127.1.26420");
  // A null argument leaves its own text alone, independently of the other one: here the version
  // survives, in the next call the model does.
  colour.configure_model(DIMMABLE_MODEL, nullptr);
  EXPECT_EQ(colour.get_model_id(), DIMMABLE_MODEL);
  EXPECT_EQ(colour.get_sw_version(), "5.127.1.26420");
  colour.configure_model(nullptr, "1.0");
  EXPECT_EQ(colour.get_model_id(), DIMMABLE_MODEL);
  EXPECT_EQ(colour.get_sw_version(), "1.0");
}

TEST_F(ColorTest, ModelWithoutColourGamutKeepsTheGamutItHad) {
  Color colour(DEEP_RED, 1.0, COLOUR_MODEL, nullptr);
  const ColorColorXY in_gamut = colour.get_xy();
  colour.configure_model(DIMMABLE_MODEL, nullptr);
  // Setting the point again clips it with the gamut now in force; landing on the same spot shows
  // that this is still COLOUR_MODEL's triangle.
  colour.set_xy(DEEP_RED);
  EXPECT_EQ(colour.get_xy().x, in_gamut.x);
  EXPECT_EQ(colour.get_xy().y, in_gamut.y);
  // The default light's gamut, selected with no model, holds the point again.
  colour.configure_model(nullptr, nullptr);
  // The point has to be set again, since configure_model() by itself leaves the held colour where
  // it was.
  colour.set_xy(DEEP_RED);
  EXPECT_EQ(colour.get_xy().x, DEEP_RED.x);
}

TEST_F(ColorTest, GamutChangeDoesNotMoveTheColourHeld) {
  Color colour(DEEP_RED, 1.0, nullptr, nullptr);
  colour.configure_model(COLOUR_MODEL, nullptr);
  EXPECT_EQ(colour.get_xy().x, DEEP_RED.x);
  // Now the new gamut applies, and the same input ends up left of x = 0.9.
  colour.set_xy(DEEP_RED);
  EXPECT_LT(colour.get_xy().x, DEEP_RED.x);
}

TEST_F(ColorTest, MoveHandsOverTheConverterAndEmptiesTheSource) {
  Color reference(DEEP_RED, 0.5, COLOUR_MODEL, nullptr);
  Color source(DEEP_RED, 0.5, COLOUR_MODEL, nullptr);
  // Starts with another model and colour, so anything left over after the move would show in the
  // checks.
  Color target(ColorColorRGB{1, 2, 3}, UNKNOWN_MODEL, nullptr);
  target = std::move(source);  // frees the target's converter (checked by the address sanitizer)
  EXPECT_EQ(target.get_model_id(), COLOUR_MODEL);
  EXPECT_EQ(target.get_xy().x, reference.get_xy().x);
  EXPECT_EQ(target.get_xy().y, reference.get_xy().y);
  EXPECT_EQ(target.get_brightness(), reference.get_brightness());

  // The emptied source has defined behaviour that callers may use: empty model text, the same
  // answers as a colour without representation, and setters without effect.
  EXPECT_EQ(source.get_model_id(), "");
  EXPECT_EQ(source.get_rgb().red, 0);
  EXPECT_EQ(source.get_ct_mired(), 600);
  source.set_rgb({255, 255, 255});  // ignored
  EXPECT_EQ(source.get_brightness(), 0.0);

  Color constructed(std::move(target));
  EXPECT_EQ(constructed.get_xy().x, reference.get_xy().x);
  EXPECT_EQ(target.get_xy().x, 0.0);

  // Going through a reference avoids the compiler's self-move warning.
  Color& same_color = constructed;
  constructed = std::move(same_color);  // a self-move keeps the colour
  EXPECT_EQ(constructed.get_xy().x, reference.get_xy().x);
}

TEST_F(ColorTest, CloneConvertsLikeItsSourceAfterTheSourcesGamutChanged) {
  Color source(ColorColorRGB{255, 0, 0}, COLOUR_MODEL, nullptr);
  // The texts stay, the gamut becomes the default light's.
  source.configure_model(nullptr, nullptr);
  source.set_xyb(DEEP_RED, 0.8);
  // Model text and gamut disagree at this point, so a clone that looked its gamut up again from
  // the text would get COLOUR_MODEL's triangle.
  const std::unique_ptr<Color> copy(source.clone());
  EXPECT_EQ(copy->get_model_id(), COLOUR_MODEL);
  EXPECT_EQ(copy->get_xy().x, DEEP_RED.x);
  EXPECT_EQ(copy->get_brightness(), source.get_brightness());

  // Setting the point on both sides reveals the gamut each one holds, which the copied coordinates
  // alone would not.
  copy->set_xy(DEEP_RED);
  source.set_xy(DEEP_RED);
  EXPECT_EQ(copy->get_xy().x, source.get_xy().x);
  EXPECT_EQ(copy->get_xy().y, source.get_xy().y);
  copy->set_ct_kelvin(3000);  // independent of the source
  EXPECT_EQ(source.get_xy().x, DEEP_RED.x);
}

}  // namespace
}  // namespace zubsdk
