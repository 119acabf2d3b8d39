/*
 * Feeds JSON texts to the parsers that KnowledgeBaseParserProvider hands out and checks the
 * objects they build. The parser for the whole catalogue also joins the parts, so a light carries
 * its gamut, manufacturer and images and not just their ids; the other parsers read one part on
 * its own. The tests separate three outcomes: a reference that matches nothing gives an empty
 * value, a lights part without its lists becomes an empty part, and an unusable text gives null.
 * Messages are checked by capturing stdout. Two tests share the CATALOGUE text, so a change to it
 * touches both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "src/knowledgebase/ImagesKnowledgeBase.h"
#include "src/knowledgebase/KnowledgeBaseContainer.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/knowledgebase/ManufacturersKnowledgeBase.h"
#include "src/knowledgebase/SensorsKnowledgeBase.h"
#include "src/knowledgebase/parser/KnowledgeBaseParserProvider.h"

using namespace zubsdk;

namespace {

// A small catalogue with the cases that matter: a light whose gamut id names
// no gamut, one without a gamut id, an image id without an image, a
// manufacturer id without a manufacturer, numbers as range values.
constexpr const char CATALOGUE[] = R"({
  "schemaVersion": "2.0.0",
  /* comments are allowed */
  "lightsKb": {
    "gamuts": [
      {"gamutId": "A", "values": {"red": [0.7, 0.3], "green": [0.2, 0.7], "blue": [0.1, 0.08]}},
      {"gamutId": "A", "values": {"red": [0, 0]}},
      {"gamutId": "short", "values": {"red": [0.5]}}
    ],
    "lights": [
      {"productName": "P1", "manufacturerId": "mk", "friendlyName": "F1", "modelId": "M1", "swVersion": "",
       "lightType": "COLOR", "gamutId": "A", "supportedFeatures": ["SCENES", "EFFECTS"],
       "parameterRanges": {"brightness": [0, 254], "alert": ["none", "select"]}, "imageIds": ["1", "9"],
       "unknownMember": true},
      {"modelId": "M2", "gamutId": "Z", "manufacturerId": "nobody"},
      {"modelId": "M3", "gamutId": "short"}
    ]
  },
  "imagesKb": [
    {"imageId": "1", "type": "ICON", "color": "BLACK", "uri": "https://assets.example.com/1.png", "version": "7"}
  ],
  "manufacturersKb": [{"manufacturerId": "mk", "manufacturer": "Maker"}],
  "sensorsKb": []
})";

// Picks the parser and runs it in one step; the caller owns the result. The provider gives null
// for an unknown type and its answer is used directly, so type must name one of the four parsers.
std::unique_ptr<IKnowledgeBase> parse_text(KnowledgeBaseParserType type, const char* text) {
  return KnowledgeBaseParserProvider::get_knowledge_base_parser(type)->parse(text);
}

// Runs the call and returns what it wrote to stdout. The text is the return value, so the call has
// to store its own result in a variable it captures. gtest allows one stdout capture at a time, so
// calls of this function can't be nested.
std::string printed_by(const std::function<void()>& call) {
  testing::internal::CaptureStdout();
  call();
  return testing::internal::GetCapturedStdout();
}

TEST(KnowledgeBaseParserTest, ParsesAndJoinsTheParts) {
  const auto parsed = parse_text(KNOWLEDGE_BASE_PARSER_TYPE_KNOWLEDGE_BASE, CATALOGUE);
  // This pointer and the ones taken from it below own nothing; they are valid as long as parsed
  // lives.
  auto* container = dynamic_cast<KnowledgeBaseContainer*>(parsed.get());
  ASSERT_NE(container, nullptr);
  EXPECT_STREQ(container->get_schema_version(), "2.0.0");
  EXPECT_STREQ(container->get_version(), "") << "absent version";
  EXPECT_NE(dynamic_cast<SensorsKnowledgeBase*>(container->get_knowledge_base(KNOWLEDGE_BASE_TYPE_SENSORS)), nullptr);
  auto* images = dynamic_cast<ImagesKnowledgeBase*>(container->get_knowledge_base(KNOWLEDGE_BASE_TYPE_IMAGES));
  ASSERT_NE(images, nullptr);
  ASSERT_NE(images->get_image("1"), nullptr);
  EXPECT_STREQ(images->get_image("1")->get_uri(), "https://assets.example.com/1.png");
  EXPECT_STREQ(images->get_image("1")->get_version(), "7");
  // M1 refers to image "9", but no image has that id. The images part answers null, while the
  // light below gets an empty image in that place.
  EXPECT_EQ(images->get_image("9"), nullptr);
  auto* makers =
      dynamic_cast<ManufacturersKnowledgeBase*>(container->get_knowledge_base(KNOWLEDGE_BASE_TYPE_MANUFACTURERS));
  ASSERT_NE(makers, nullptr);
  EXPECT_STREQ(makers->get_manufacturer("mk")->get_name(), "Maker");

  auto* lights = dynamic_cast<LightsKnowledgeBase*>(container->get_knowledge_base(KNOWLEDGE_BASE_TYPE_LIGHTS));
  ASSERT_NE(lights, nullptr);
  // The second gamut with id "A" is kept in the list. Duplicates matter only when a light's gamut
  // id is looked up.
  ASSERT_EQ(lights->get_gamuts().size(), 3u);

  const LightInfo* m1 = lights->get_light("M1", nullptr);
  ASSERT_NE(m1, nullptr);
  EXPECT_STREQ(m1->get_product_name(), "P1");
  EXPECT_STREQ(m1->get_friendly_name(), "F1");
  EXPECT_STREQ(m1->get_light_type(), "COLOR");
  // The identifier comes from the light and the name from the manufacturers part, so the two
  // together show the join.
  EXPECT_STREQ(m1->get_manufacturer().get_identifier(), "mk");
  EXPECT_STREQ(m1->get_manufacturer().get_name(), "Maker");
  EXPECT_TRUE(m1->does_support("EFFECTS"));

  // The first gamut of that id, corners in member order.
  const auto& corners = m1->get_gamut().get_color_points();
  // The size tells which "A" was taken: the first has three corners, the second only a red one at
  // 0, 0.
  ASSERT_EQ(corners.size(), 3u);
  EXPECT_STREQ(corners[0].get_identifier(), "red");
  EXPECT_DOUBLE_EQ(corners[0].getX(), 0.7);
  EXPECT_DOUBLE_EQ(corners[0].getY(), 0.3);
  EXPECT_STREQ(corners[2].get_identifier(), "blue");
  EXPECT_DOUBLE_EQ(corners[2].getY(), 0.08);

  // Numbers keep their digits as texts.
  const ParameterRange* brightness = m1->get_param_range("brightness");
  ASSERT_NE(brightness, nullptr);
  EXPECT_STREQ(brightness->get_values_as_string()[1], "254");

  // A full copy for a known image id, an empty image in place of an unknown one.
  ASSERT_EQ(m1->get_images().size(), 2u);
  EXPECT_STREQ(m1->get_images()[0].get_uri(), "https://assets.example.com/1.png");
  EXPECT_STREQ(m1->get_images()[0].get_type(), "ICON");
  EXPECT_STREQ(m1->get_images()[1].get_identifier(), "");
  EXPECT_STREQ(m1->get_images()[1].get_uri(), "");
}

TEST(KnowledgeBaseParserTest, UnresolvedReferencesGiveEmptyValues) {
  const auto parsed = parse_text(KNOWLEDGE_BASE_PARSER_TYPE_KNOWLEDGE_BASE, CATALOGUE);
  auto* container = dynamic_cast<KnowledgeBaseContainer*>(parsed.get());
  ASSERT_NE(container, nullptr);
  // A plain cast is enough here, because ParsesAndJoinsTheParts checks the real type on the same
  // text.
  auto* lights = static_cast<LightsKnowledgeBase*>(container->get_knowledge_base(KNOWLEDGE_BASE_TYPE_LIGHTS));

  // M2 has no swVersion, which reads as an empty version. That is older than "1.0", so the entry
  // is selected.
  const LightInfo* m2 = lights->get_light("M2", "1.0");
  ASSERT_NE(m2, nullptr);
  EXPECT_STREQ(m2->get_gamut().get_identifier(), "") << "a gamut id naming no gamut";
  EXPECT_TRUE(m2->get_gamut().get_color_points().empty());
  // The two references differ when nothing matches: an unknown gamut id is dropped, but an unknown
  // manufacturer id stays readable with an empty name.
  EXPECT_STREQ(m2->get_manufacturer().get_identifier(), "nobody") << "kept, though no manufacturer has it";
  EXPECT_STREQ(m2->get_manufacturer().get_name(), "");
  EXPECT_STREQ(m2->get_product_name(), "") << "absent members give empty texts";
  EXPECT_TRUE(m2->get_images().empty());
  EXPECT_TRUE(m2->get_param_ranges().empty());

  const LightInfo* m3 = lights->get_light("M3", nullptr);
  ASSERT_NE(m3, nullptr);
  // The gamut "short" has the single corner "red": [0.5]. It is kept with one corner, neither
  // filled up to three nor rejected, and the missing second number becomes 0.
  ASSERT_EQ(m3->get_gamut().get_color_points().size(), 1u) << "a corner with one number reads y as 0";
  EXPECT_DOUBLE_EQ(m3->get_gamut().get_color_points()[0].getY(), 0.0);
}

// The text does contain a gamut, so a light that wrongly took the first one would show up. Gamut
// "A" has no corners either, which leaves the identifier as the check that tells the two apart.
TEST(KnowledgeBaseParserTest, LightWithoutGamutIdHasAnEmptyGamut) {
  const auto parsed = parse_text(KNOWLEDGE_BASE_PARSER_TYPE_LIGHTS,
                                 R"({"gamuts": [{"gamutId": "A", "values": {}}], "lights": [{"modelId": "D"}]})");
  auto* lights = dynamic_cast<LightsKnowledgeBase*>(parsed.get());
  ASSERT_NE(lights, nullptr);
  const LightInfo* dimmable = lights->get_light("D", nullptr);
  ASSERT_NE(dimmable, nullptr);
  EXPECT_STREQ(dimmable->get_gamut().get_identifier(), "");
  EXPECT_TRUE(dimmable->get_gamut().get_color_points().empty());
}

// Runs each text through each of the four parsers. The expected message starts with the parser's
// own name, so the log shows which parser refused the text.
TEST(KnowledgeBaseParserTest, InvalidTextsGiveNullWithTheParsersMessage) {
  struct Case {
    KnowledgeBaseParserType type;
    const char* message;
  } parsers[] = {
      {KNOWLEDGE_BASE_PARSER_TYPE_KNOWLEDGE_BASE, "KnowledgeBaseParser: invalid json"},
      {KNOWLEDGE_BASE_PARSER_TYPE_LIGHTS, "LightsKnowledgeBaseParser: invalid json"},
      {KNOWLEDGE_BASE_PARSER_TYPE_IMAGES, "ImagesKnowledgeBaseParser: invalid json"},
      {KNOWLEDGE_BASE_PARSER_TYPE_MANUFACTURERS, "ManufacturersKnowledgeBaseParser: invalid json"},
  };
  // The two brackets bring this to 33554434 characters, two more than the longest text that
  // TextAtTheLengthLimitIsRead accepts. It is otherwise a valid empty array, so only its length
  // can be the reason for the refusal.
  const std::string too_long = "[" + std::string(33554432, ' ') + "]";
  // 600 arrays inside each other, correctly closed: the nesting depth is the only thing wrong with
  // this text.
  const std::string too_deep = std::string(600, '[') + std::string(600, ']');
  // A bare string and a bare number are valid JSON but neither an object nor an array. The next
  // three are cut off, hold two roots and have a trailing comma. The c_str() pointers stay valid
  // because the two strings outlive the loops and are not changed.
  const char* texts[] = {nullptr, "", "   ", "\"text\"", "42", "{\"a\": 1", "{} {}", "{\"a\": 1,}",
                         too_long.c_str(), too_deep.c_str()};
  for (const auto& parser : parsers) {
    for (const char* text : texts) {
      std::unique_ptr<IKnowledgeBase> result;
      const std::string printed = printed_by([&] { result = parse_text(parser.type, text); });
      // The failure message shows at most 20 characters, since one of the texts is over 33 million
      // long. Null is handled apart because a std::string must not be built from it.
      EXPECT_EQ(result, nullptr) << parser.message << " " << (text == nullptr ? "(null)" : std::string(text, 0, 20));
      EXPECT_NE(printed.find(parser.message), std::string::npos) << printed;
    }
  }
}

TEST(KnowledgeBaseParserTest, TextAtTheLengthLimitIsRead) {
  // 33554430 spaces and two brackets make exactly 33554432 characters, the longest length
  // accepted. The content is an empty array, which is a valid images part.
  const std::string at_limit = "[" + std::string(33554430, ' ') + "]";
  EXPECT_NE(parse_text(KNOWLEDGE_BASE_PARSER_TYPE_IMAGES, at_limit.c_str()), nullptr);
}

TEST(KnowledgeBaseParserTest, RootWithoutAPartGivesNull) {
  // The first root is an array, and the others lack manufacturersKb, imagesKb and lightsKb in
  // turn. Empty arrays are enough for a part to count as present. sensorsKb is not required: the
  // catalogue at the end of the next test loads without it.
  const char* texts[] = {
      "[]",
      R"({"lightsKb": {"gamuts": [], "lights": []}, "imagesKb": []})",
      R"({"lightsKb": {"gamuts": [], "lights": []}, "manufacturersKb": []})",
      R"({"imagesKb": [], "manufacturersKb": []})",
  };
  for (const char* text : texts) {
    std::unique_ptr<IKnowledgeBase> result;
    const std::string printed =
        printed_by([&] { result = parse_text(KNOWLEDGE_BASE_PARSER_TYPE_KNOWLEDGE_BASE, text); });
    EXPECT_EQ(result, nullptr) << text;
    EXPECT_NE(printed.find("KnowledgeBaseParser: missing node(s) from the knowledge base"), std::string::npos)
        << printed;
  }
}

TEST(KnowledgeBaseParserTest, LightsPartWithoutGamutsOrLightsIsEmptyNotNull) {
  // The first text has a light but no gamuts, and the light is dropped too: the part is filled
  // only when both lists are there. An array as root counts as lacking both.
  for (const char* text : {R"({"lights": [{"modelId": "X"}]})", R"({"gamuts": []})", "[]"}) {
    std::unique_ptr<IKnowledgeBase> result;
    const std::string printed = printed_by([&] { result = parse_text(KNOWLEDGE_BASE_PARSER_TYPE_LIGHTS, text); });
    auto* lights = dynamic_cast<LightsKnowledgeBase*>(result.get());
    // The cast gives null for a null result as well, so this one check covers both a missing part
    // and one of the wrong type.
    ASSERT_NE(lights, nullptr) << text;
    EXPECT_TRUE(lights->get_lights().empty());
    EXPECT_TRUE(lights->get_gamuts().empty());
    EXPECT_NE(printed.find("LightsKnowledgeBaseParser: missing node(s) from the knowledge base"), std::string::npos);
  }

  // The whole catalogue then loads with no light entries.
  const auto parsed = parse_text(KNOWLEDGE_BASE_PARSER_TYPE_KNOWLEDGE_BASE,
                                 R"({"lightsKb": {}, "imagesKb": [], "manufacturersKb": []})");
  // An empty lightsKb object is enough for the catalogue to load, whereas leaving the member out
  // gives null, as the test above shows.
  auto* container = dynamic_cast<KnowledgeBaseContainer*>(parsed.get());
  ASSERT_NE(container, nullptr);
  auto* lights = static_cast<LightsKnowledgeBase*>(container->get_knowledge_base(KNOWLEDGE_BASE_TYPE_LIGHTS));
  // With no entries there is no default entry either, so even a null model id gives null.
  EXPECT_EQ(lights->get_light(nullptr, nullptr), nullptr);
}

TEST(KnowledgeBaseParserTest, PartParsersReadTheirArrays) {
  const auto images = parse_text(KNOWLEDGE_BASE_PARSER_TYPE_IMAGES, R"([{"imageId": "a", "uri": "u"}, {}])");
  auto* image_part = dynamic_cast<ImagesKnowledgeBase*>(images.get());
  ASSERT_NE(image_part, nullptr);
  // The empty object still counts as an image. It becomes an entry with empty texts and is not
  // skipped.
  ASSERT_EQ(image_part->get_images().size(), 2u);
  EXPECT_STREQ(image_part->get_images()[0].get_uri(), "u");
  EXPECT_STREQ(image_part->get_images()[0].get_version(), "");
  EXPECT_STREQ(image_part->get_images()[1].get_identifier(), "");

  const auto makers = parse_text(KNOWLEDGE_BASE_PARSER_TYPE_MANUFACTURERS,
                                 R"([{"manufacturerId": "x", "manufacturer": "X"}, {"manufacturerId": "x"}])");
  auto* maker_part = dynamic_cast<ManufacturersKnowledgeBase*>(makers.get());
  ASSERT_NE(maker_part, nullptr);
  // Both entries with id "x" stay in the list. The second has no name, so reading "X" below proves
  // that the lookup returns the first.
  ASSERT_EQ(maker_part->get_manufacturers().size(), 2u);
  EXPECT_STREQ(maker_part->get_manufacturer("x")->get_name(), "X") << "the first of that id";
  EXPECT_EQ(maker_part->get_manufacturer(nullptr), nullptr);
}

}  // namespace
