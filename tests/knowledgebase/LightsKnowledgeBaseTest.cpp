#include <gtest/gtest.h>

#include <string>

#include "src/knowledgebase/LightsKnowledgeBase.h"

using zubsdk::Gamut;
using zubsdk::LightInfo;
using zubsdk::LightsKnowledgeBase;
using zubsdk::Manufacturer;

namespace {

// An entry told apart from its siblings by its product name.
LightInfo light(const std::string& model_id, const std::string& sw_version, const std::string& product_name) {
  return LightInfo(product_name, Manufacturer("m", "Maker"), {"SCENES"}, "friendly", Gamut(), model_id, sw_version,
                   "DIMMABLE", {}, {});
}

// Catalogue order on purpose not version order, and two entries sharing "1.2".
class LightsKnowledgeBaseTest : public testing::Test {
 protected:
  LightsKnowledgeBaseTest()
      : _lights({}, {light("DEF001", "00000001", "default"), light("M1", "1.2", "first 1.2"),
                     light("M1", "", "fallback"), light("M1", "1.2", "second 1.2"), light("M1", "1.10", "1.10"),
                     light("M2", "3.0", "only")}) {}

  std::string product(const char* model_id, const char* sw_version) const {
    const LightInfo* found = _lights.get_light(model_id, sw_version);
    return found == nullptr ? "(none)" : found->get_product_name();
  }

  LightsKnowledgeBase _lights;
};

TEST_F(LightsKnowledgeBaseTest, VersionSelectsNewestEntryNotNewerThanIt) {
  struct Case {
    const char* sw_version;
    const char* product;
  } cases[] = {
      {nullptr, "fallback"},      // null counts as empty: the oldest entry
      {"", "fallback"},
      {"1.0", "fallback"},        // older than every numbered entry
      {"1.2", "second 1.2"},      // equal versions: the later in catalogue order
      {"1.2.0", "second 1.2"},
      {"1.9", "second 1.2"},
      {"1.10", "1.10"},           // numeric, not text, comparison
      {"9.0", "1.10"},            // newer than every entry: the newest
      {"garbage", "fallback"},    // no numbers: as old as the empty version
  };
  for (const auto& c : cases) {
    EXPECT_EQ(product("M1", c.sw_version), c.product) << (c.sw_version == nullptr ? "(null)" : c.sw_version);
  }
}

TEST_F(LightsKnowledgeBaseTest, EveryEntryNewerGivesTheOldest) { EXPECT_EQ(product("M2", "1.0"), "only"); }

TEST_F(LightsKnowledgeBaseTest, NullOrEmptyModelGivesTheDefaultEntryWhateverTheVersion) {
  for (const char* version : {static_cast<const char*>(nullptr), "", "0", "99.0"}) {
    EXPECT_EQ(product(nullptr, version), "default");
    EXPECT_EQ(product("", version), "default");
  }
}

TEST_F(LightsKnowledgeBaseTest, UnknownModelGivesNullAndModelIdsAreCaseSensitive) {
  EXPECT_EQ(_lights.get_light("M3", "1.0"), nullptr);
  EXPECT_EQ(_lights.get_light("m1", nullptr), nullptr);
}

TEST_F(LightsKnowledgeBaseTest, SetLightsReplacesEntriesAndIndex) {
  _lights.set_lights({light("M9", "", "new")});
  EXPECT_EQ(product("M9", "1"), "new");
  EXPECT_EQ(_lights.get_light("M1", nullptr), nullptr);
  EXPECT_EQ(_lights.get_lights().size(), 1u);
}

TEST(LightsKnowledgeBaseDefaultTest, WithoutDefaultEntryNullModelGivesNull) {
  LightsKnowledgeBase lights({}, {light("M1", "", "x")});
  EXPECT_EQ(lights.get_light(nullptr, nullptr), nullptr);
}

}  // namespace
