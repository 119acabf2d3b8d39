/*
 * Checks the value objects of the catalogue and its small lookup parts on objects built in code,
 * without loading the built-in catalogue. Light entries are tested for exact name matching, for
 * adding and removing features, and for clones that stay independent of their original. The
 * remaining tests cover the conversion of range values, the fixed answers about sensors, the
 * container that owns the parts, and the provider that turns a type number into a parser. Each
 * test makes what it needs, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/knowledgebase/KnowledgeBaseContainer.h"
#include "src/knowledgebase/SensorsKnowledgeBase.h"
#include "src/knowledgebase/object/LightInfo.h"
#include "src/knowledgebase/parser/KnowledgeBaseParserProvider.h"

using namespace zubsdk;

namespace {

// A feature matches only as a whole and in the same case, so neither "scenes" nor the shorter
// "SCENE" finds "SCENES". A null name is a valid question and is answered with false.
TEST(DeviceInfoTest, DoesSupportMatchesExactNamesOnly) {
  LightInfo light;
  light.add_supported_feature("SCENES");
  EXPECT_TRUE(light.does_support("SCENES"));
  EXPECT_FALSE(light.does_support("scenes"));
  EXPECT_FALSE(light.does_support("SCENE"));
  EXPECT_FALSE(light.does_support(""));
  EXPECT_FALSE(light.does_support(nullptr));

  light.add_supported_feature("");  // an empty feature never matches an empty name
  EXPECT_FALSE(light.does_support(""));
}

// The feature list is not a set. Adding EFFECTS, SCENES, EFFECTS gives three entries, and one
// removal of EFFECTS takes out both copies and leaves SCENES at index 0.
TEST(DeviceInfoTest, AddKeepsDuplicatesAndRemoveDropsEveryCopy) {
  LightInfo light;
  light.add_supported_feature("EFFECTS");
  light.add_supported_feature("SCENES");
  light.add_supported_feature("EFFECTS");
  ASSERT_EQ(light.get_supported_features().size(), 3u);

  light.remove_supported_feature("EFFECTS");
  const auto features = light.get_supported_features();
  ASSERT_EQ(features.size(), 1u);
  EXPECT_STREQ(features[0], "SCENES");
}

TEST(DeviceInfoTest, CloneIsADeepCopyOfTheSameKind) {
  const LightInfo light("Product", Manufacturer("id", "Maker"), {"SCENES"}, "Friendly",
                        Gamut("A", {GamutColor("red", 0.7, 0.3)}), "MODEL", "1.2", "COLOR",
                        {ParameterRange("ct", {"100", "510"})}, {Image("3", "ICON", "BLACK", "uri", "1")});
  // The clone is made through the base class on purpose: the cast below succeeds only if clone()
  // is virtual and LightInfo overrides it. The caller owns the returned pointer.
  const DeviceInfo& base = light;
  std::unique_ptr<DeviceInfo> copy(base.clone());
  auto* light_copy = dynamic_cast<LightInfo*>(copy.get());
  ASSERT_NE(light_copy, nullptr);
  EXPECT_EQ(light_copy->get_type(), DEVICE_INFO_TYPE_LIGHT);
  EXPECT_STREQ(light_copy->get_model_id(), "MODEL");
  EXPECT_STREQ(light_copy->get_manufacturer().get_name(), "Maker");
  EXPECT_STREQ(light_copy->get_gamut().get_identifier(), "A");
  ASSERT_NE(light_copy->get_param_range("ct"), nullptr);
  // Range names are case-sensitive like feature names, and a null name gives null.
  EXPECT_EQ(light_copy->get_param_range("CT"), nullptr);
  EXPECT_EQ(light_copy->get_param_range(nullptr), nullptr);
}

TEST(DeviceInfoTest, ACloneOutlivesItsOriginalAndChangesApart) {
  // The vector types are spelled out because make_unique can't deduce a type from a bare braced
  // list. The test above calls the constructor directly and can leave them out.
  auto original = std::make_unique<LightInfo>("Product", Manufacturer("id", "Maker"),
                                              zubsdk_lib::Vector<std::string>{"SCENES", "EFFECTS"}, "Friendly",
                                              Gamut("A", {GamutColor("red", 0.7, 0.3)}), "MODEL", "1.2", "COLOR",
                                              zubsdk_lib::Vector<ParameterRange>{ParameterRange("ct", {"100", "510"})},
                                              zubsdk_lib::Vector<Image>{Image("3", "ICON", "BLACK", "uri", "1")});
  // Called on a LightInfo, clone() returns a pointer that fits a LightInfo without a cast, unlike
  // the call through DeviceInfo above.
  std::unique_ptr<LightInfo> copy(original->clone());
  // The address is kept, not the text, to check later that the original's string has not moved.
  const char* original_name = original->get_product_name();

  // Each change stays with the entry it is made on, both ways.
  copy->add_supported_feature("STREAMING");
  copy->remove_supported_feature("SCENES");
  copy->set_manufacturer(Manufacturer("other", "Other maker"));
  copy->set_images({Image("4")});
  // The change in the other direction: the original drops EFFECTS, and the copy must still have it
  // below.
  original->remove_supported_feature("EFFECTS");
  EXPECT_STREQ(original->get_product_name(), "Product");
  // EXPECT_EQ on two char pointers compares addresses, while EXPECT_STREQ above compares the
  // characters.
  EXPECT_EQ(original->get_product_name(), original_name) << "a change of the copy moves no text of the original";
  ASSERT_EQ(original->get_supported_features().size(), 1u);
  EXPECT_STREQ(original->get_supported_features()[0], "SCENES");
  EXPECT_STREQ(original->get_manufacturer().get_name(), "Maker");
  ASSERT_EQ(original->get_images().size(), 1u);
  EXPECT_STREQ(original->get_images()[0].get_identifier(), "3");
  // The copy began with SCENES and EFFECTS, gained STREAMING and lost SCENES, which leaves EFFECTS
  // and STREAMING in that order.
  const auto features = copy->get_supported_features();
  ASSERT_EQ(features.size(), 2u);
  EXPECT_STREQ(features[0], "EFFECTS");
  EXPECT_STREQ(features[1], "STREAMING");
  EXPECT_STREQ(copy->get_manufacturer().get_name(), "Other maker");
  ASSERT_EQ(copy->get_images().size(), 1u);
  EXPECT_STREQ(copy->get_images()[0].get_identifier(), "4");

  // What the copy shared with the original stays when the original goes.
  original.reset();
  // The original is null from here on, so only the copy may be read. The fields checked are ones
  // the test never changed, and these could still depend on memory of the original.
  EXPECT_STREQ(copy->get_product_name(), "Product");
  EXPECT_STREQ(copy->get_friendly_name(), "Friendly");
  EXPECT_STREQ(copy->get_model_id(), "MODEL");
  EXPECT_STREQ(copy->get_sw_version(), "1.2");
  EXPECT_STREQ(copy->get_light_type(), "COLOR");
  EXPECT_STREQ(copy->get_gamut().get_identifier(), "A");
  ASSERT_NE(copy->get_param_range("ct"), nullptr);
  EXPECT_STREQ(copy->get_param_range("ct")->get_values_as_string()[1], "510");
}

TEST(DeviceInfoTest, DefaultLightInfoIsAnEmptyLight) {
  const LightInfo light;
  EXPECT_EQ(light.get_type(), DEVICE_INFO_TYPE_LIGHT);
  EXPECT_STREQ(light.get_model_id(), "");
  EXPECT_TRUE(light.get_gamut().get_color_points().empty());
  EXPECT_TRUE(light.get_images().empty());
}

// Reading stops at the first character that can't belong to the number, so "12abc" gives 12 and
// "none" gives 0. Numbers too large for an int end at its limits. The lowest int is written as
// -2147483647 - 1 because 2147483648 does not fit an int literal.
TEST(ParameterRangeTest, ValuesAsIntReadLikeAtoi) {
  struct Case {
    const char* first;
    const char* second;
    int first_value;
    int second_value;
  } cases[] = {
      {"100", "510", 100, 510},
      {"none", "select", 0, 0},
      {"-5", "12abc", -5, 12},
      {"99999999999", "-99999999999", 2147483647, -2147483647 - 1},  // saturates instead of overflowing
  };
  for (const auto& c : cases) {
    const ParameterRange range("p", {c.first, c.second});
    const auto values = range.get_values_as_int();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], c.first_value) << c.first;
    EXPECT_EQ(values[1], c.second_value) << c.second;
    // The conversion leaves the stored texts alone: "99999999999" is still returned in full after
    // it was read as 2147483647.
    const auto texts = range.get_values_as_string();
    EXPECT_STREQ(texts[0], c.first);
  }
}

TEST(SensorsKnowledgeBaseTest, OnlyTheExactCompoundModelIsCompound) {
  const SensorsKnowledgeBase sensors;
  EXPECT_EQ(sensors.is_compound("KVT904", "anything"), RETURN_CODE_SUCCESS);
  EXPECT_EQ(sensors.is_compound("KVT904", nullptr), RETURN_CODE_SUCCESS);
  // For the known model the answer names the exact combination, and the main type is one of its
  // members. The maker is null here and does not affect the result.
  EXPECT_EQ(sensors.resolve_domain_type("KVT904", nullptr), DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR);
  EXPECT_EQ(sensors.get_main_compound_sensor_type("KVT904", nullptr), DOMAIN_TYPE_PRESENCE_SENSOR);

  // The cast gives the null the same type as the literals; a bare nullptr would keep the compiler
  // from deducing the element type of the list.
  for (const char* other : {"kvt904", "KVT9040", "", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(sensors.is_compound(other, "maker"), RETURN_CODE_UNKNOWN);
    EXPECT_EQ(sensors.resolve_domain_type(other, "maker"), DOMAIN_TYPE_COMPOUND_SENSOR);
    EXPECT_EQ(sensors.get_main_compound_sensor_type(other, "maker"), DOMAIN_TYPE_COMPOUND_SENSOR);
    // An unknown model still gets usable answers: the general compound type and a count of 3. Only
    // is_compound tells the caller that the model is unknown.
    EXPECT_EQ(sensors.get_compound_element_count(other, "maker"), 3);
  }
}

TEST(KnowledgeBaseContainerTest, AnswersOnlyThePartsItHolds) {
  KnowledgeBaseContainer::Parts parts;
  auto* sensors = new SensorsKnowledgeBase();
  // The slot takes ownership and passes it on when the parts are moved into the container. The raw
  // pointer serves for comparison only and must not be deleted.
  parts[KNOWLEDGE_BASE_TYPE_SENSORS].reset(sensors);
  const KnowledgeBaseContainer container("1.0.0", "0.1", std::move(parts));
  EXPECT_EQ(container.get_knowledge_base(KNOWLEDGE_BASE_TYPE_SENSORS), sensors);
  // A slot that was never filled gives null, and so does a type number beyond the last slot.
  EXPECT_EQ(container.get_knowledge_base(KNOWLEDGE_BASE_TYPE_LIGHTS), nullptr);
  EXPECT_EQ(container.get_knowledge_base(static_cast<KnowledgeBaseType>(4)), nullptr);
  EXPECT_STREQ(container.get_schema_version(), "1.0.0");
  EXPECT_STREQ(container.get_version(), "0.1");
}

TEST(KnowledgeBaseParserProviderTest, MakesTheFourParsersAndNothingElse) {
  // The parser types are the numbers 0 to 3. A new parser means raising this bound and moving the
  // check for 4 below.
  for (int type = 0; type <= 3; ++type) {
    EXPECT_NE(KnowledgeBaseParserProvider::get_knowledge_base_parser(static_cast<KnowledgeBaseParserType>(type)),
              nullptr);
  }
  EXPECT_EQ(KnowledgeBaseParserProvider::get_knowledge_base_parser(static_cast<KnowledgeBaseParserType>(4)), nullptr);
  EXPECT_EQ(KnowledgeBaseParserProvider::get_knowledge_base_parser(static_cast<KnowledgeBaseParserType>(-1)), nullptr);
}

}  // namespace
