// The process-wide catalogue in a process that never sets a storage location.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "src/Sdk.h"
#include "src/knowledgebase/ImagesKnowledgeBase.h"
#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/knowledgebase/ManufacturersKnowledgeBase.h"
#include "src/knowledgebase/SensorsKnowledgeBase.h"

using namespace zubsdk;

namespace {

// Fetches the lights part of the shared catalogue and checks its real type through the cast. The
// reference points into the process-wide object, so callers must not delete it, and entries found
// through it can be compared by address between calls.
const LightsKnowledgeBase& lights_part() {
  auto* lights =
      dynamic_cast<LightsKnowledgeBase*>(KnowledgeBase::instance().get_knowledge_base(KNOWLEDGE_BASE_TYPE_LIGHTS));
  // A fatal ASSERT can't stand here: gtest allows it only in functions that return void.
  EXPECT_NE(lights, nullptr);
  return *lights;
}

// Runs first: concurrent first callers all get the one catalogue.
TEST(KnowledgeBaseTest, ConcurrentFirstCallsShareOneLoadedCatalogue) {
  // Both vectors get their full size before a thread starts. Each thread then writes only its own
  // slot and nothing reallocates, so the test needs no lock of its own.
  std::vector<const KnowledgeBase*> seen(8);
  std::vector<const IKnowledgeBase*> parts(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // The index is captured by value because the loop goes on changing it while the threads run.
    // The vectors are captured by reference and outlive the threads, which are joined below.
    threads.emplace_back([&, i] {
      seen[i] = &KnowledgeBase::instance();
      parts[i] = seen[i]->get_knowledge_base(KNOWLEDGE_BASE_TYPE_LIGHTS);
    });
  }
  // The slots may be read only after the joins. A std::thread destroyed while still joinable would
  // also end the process.
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // Addresses are compared here, so two equal catalogues built by racing callers would fail.
    EXPECT_EQ(seen[i], seen[0]);
    EXPECT_NE(parts[i], nullptr);
    EXPECT_EQ(parts[i], parts[0]);
  }
}

TEST(KnowledgeBaseTest, LoadsWithoutAStorageLocation) {
  const KnowledgeBase& catalogue = KnowledgeBase::instance();
  // These getters hand over a char array that the caller owns. The array form of unique_ptr
  // matters, since it frees with delete[].
  std::unique_ptr<char[]> schema_version(catalogue.get_schema_version());
  std::unique_ptr<char[]> version(catalogue.get_version());
  ASSERT_NE(schema_version, nullptr);
  ASSERT_NE(version, nullptr);
  EXPECT_STREQ(schema_version.get(), "1.0.0");
  EXPECT_STREQ(version.get(), "0.1");

  EXPECT_NE(dynamic_cast<ImagesKnowledgeBase*>(catalogue.get_knowledge_base(KNOWLEDGE_BASE_TYPE_IMAGES)), nullptr);
  EXPECT_NE(dynamic_cast<ManufacturersKnowledgeBase*>(catalogue.get_knowledge_base(KNOWLEDGE_BASE_TYPE_MANUFACTURERS)),
            nullptr);
  auto* sensors = dynamic_cast<SensorsKnowledgeBase*>(catalogue.get_knowledge_base(KNOWLEDGE_BASE_TYPE_SENSORS));
  ASSERT_NE(sensors, nullptr);
  EXPECT_EQ(sensors->is_compound("KVT904", "anything"), RETURN_CODE_SUCCESS);
  // Model ids are case-sensitive: the same letters in lower case are an unknown model.
  EXPECT_EQ(sensors->is_compound("kvt904", "anything"), RETURN_CODE_UNKNOWN);
  // A number that names no part, above or below the known ones, gives null.
  EXPECT_EQ(catalogue.get_knowledge_base(static_cast<KnowledgeBaseType>(4)), nullptr);
  EXPECT_EQ(catalogue.get_knowledge_base(static_cast<KnowledgeBaseType>(-1)), nullptr);
}

TEST(KnowledgeBaseTest, DefaultEntryIsAnExtendedColourLightWithTheDefaultGamut) {
  // A null model id asks for the default entry, and the version then plays no part: "5.0" still
  // finds the entry whose version is "00000001".
  const LightInfo* light = lights_part().get_light(nullptr, "5.0");
  ASSERT_NE(light, nullptr);
  EXPECT_STREQ(light->get_model_id(), "DEF001");
  EXPECT_STREQ(light->get_sw_version(), "00000001");
  EXPECT_STREQ(light->get_light_type(), "EXTENDED_COLOR");
  EXPECT_STREQ(light->get_gamut().get_identifier(), "Default");
  const auto& corners = light->get_gamut().get_color_points();
  // A wrong size has to end the test here, because the loop below indexes three corners without a
  // check.
  ASSERT_EQ(corners.size(), 3u);
  const double expected[3][2] = {{1, 0}, {0, 1}, {0, 0}};
  const char* names[3] = {"red", "green", "blue"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_STREQ(corners[i].get_identifier(), names[i]);
    EXPECT_DOUBLE_EQ(corners[i].getX(), expected[i][0]);
    EXPECT_DOUBLE_EQ(corners[i].getY(), expected[i][1]);
  }
  // Equal pointers show that an empty model id leads to the very same entry as a null one, not to
  // a copy of it.
  EXPECT_EQ(lights_part().get_light("", nullptr), light);
  // An unknown model gives null and does not fall back to the default entry.
  EXPECT_EQ(lights_part().get_light("NO_SUCH_MODEL", "1.0"), nullptr);
}

TEST(KnowledgeBaseTest, GamutsHoldTheirFixedCorners) {
  struct Row {
    const char* id;
    double corners[3][2];
  } rows[] = {
      {"Default", {{1, 0}, {0, 1}, {0, 0}}},
      {"A", {{0.703, 0.296}, {0.214, 0.709}, {0.139, 0.081}}},
      {"B", {{0.674, 0.322}, {0.408, 0.517}, {0.168, 0.041}}},
      {"C", {{0.703, 0.296}, {0.214, 0.709}, {0.139, 0.081}}},
  };
  // Gamuts and rows are matched by position, so both the order and the number of gamuts are fixed
  // here. A gamut added to the catalogue needs a row in the same place.
  const auto& gamuts = lights_part().get_gamuts();
  ASSERT_EQ(gamuts.size(), 4u);
  for (std::size_t g = 0; g < 4; ++g) {
    EXPECT_STREQ(gamuts[g].get_identifier(), rows[g].id);
    ASSERT_EQ(gamuts[g].get_color_points().size(), 3u);
    for (std::size_t c = 0; c < 3; ++c) {
      EXPECT_DOUBLE_EQ(gamuts[g].get_color_points()[c].getX(), rows[g].corners[c][0]) << rows[g].id;
      EXPECT_DOUBLE_EQ(gamuts[g].get_color_points()[c].getY(), rows[g].corners[c][1]) << rows[g].id;
    }
  }
}

// What the generator promises about the table, checked on the parsed text.
TEST(KnowledgeBaseTest, BuiltInEntriesAreConsistent) {
  const LightsKnowledgeBase& lights = lights_part();
  std::set<std::string> gamut_ids;
  for (const Gamut& gamut : lights.get_gamuts()) {
    gamut_ids.insert(gamut.get_identifier());
  }
  const std::set<std::string> colour_types = {"EXTENDED_COLOR", "COLOR"};
  const std::set<std::string> all_types = {"EXTENDED_COLOR", "COLOR", "COLOR_TEMPERATURE", "DIMMABLE"};
  // What the entries use is collected in the loop and compared as whole sets afterwards. That
  // catches a light type or gamut that no entry uses, which checks on single entries can't see.
  std::set<std::string> types_seen;
  std::set<std::string> gamuts_seen;
  std::set<std::string> model_ids;
  ASSERT_FALSE(lights.get_lights().empty());
  for (const LightInfo& light : lights.get_lights()) {
    const std::string model = light.get_model_id();
    model_ids.insert(model);
    types_seen.insert(light.get_light_type());
    EXPECT_EQ(all_types.count(light.get_light_type()), 1u) << model;
    // The parser leaves the name empty when a manufacturer id matches nothing, so a non-empty name
    // proves that the id was resolved. The image uri below works the same way.
    EXPECT_STRNE(light.get_manufacturer().get_name(), "") << model << ": manufacturer id resolves";
    EXPECT_TRUE(light.does_support("SCENES")) << model;
    // Without this check an entry with no images would pass, because the loop below would not run
    // at all.
    ASSERT_FALSE(light.get_images().empty()) << model;
    for (const Image& image : light.get_images()) {
      EXPECT_STRNE(image.get_uri(), "") << model << ": image id resolves";
      EXPECT_STREQ(image.get_type(), "ICON");
    }
    ASSERT_NE(light.get_param_range("brightness"), nullptr) << model;
    const bool has_colour = colour_types.count(light.get_light_type()) == 1;
    // Two truth values are compared, so this fails both for a colour light without three corners
    // and for a DIMMABLE or COLOR_TEMPERATURE light that has them.
    EXPECT_EQ(has_colour, light.get_gamut().get_color_points().size() == 3) << model;
    if (has_colour) {
      EXPECT_EQ(gamut_ids.count(light.get_gamut().get_identifier()), 1u) << model << ": gamut id known";
      gamuts_seen.insert(light.get_gamut().get_identifier());
    }
  }
  EXPECT_EQ(types_seen, all_types) << "every light type is covered";
  EXPECT_EQ(gamuts_seen, gamut_ids) << "every gamut is used";

  // Per model: the selection walks versions in order, and at least one model
  // has several numbered versions so the rule is exercised.
  std::size_t models_with_several_versions = 0;
  for (const std::string& model : model_ids) {
    std::vector<const LightInfo*> entries;
    for (const LightInfo& light : lights.get_lights()) {
      if (model == light.get_model_id()) {
        entries.push_back(&light);
      }
    }
    // Counts the models with at least three entries, for example one without a version and two
    // numbered ones.
    models_with_several_versions += entries.size() >= 3 ? 1 : 0;
    for (const LightInfo* entry : entries) {
      const LightInfo* selected = lights.get_light(model.c_str(), entry->get_sw_version());
      ASSERT_NE(selected, nullptr);
      // Asking with an entry's own version must lead back to that version. Versions are compared
      // and not pointers, because of two entries with equal versions the later one is selected.
      // compare_swversion also treats different spellings such as "1.2" and "1.2.0" as equal.
      EXPECT_EQ(compare_swversion(selected->get_sw_version(), entry->get_sw_version()), 0)
          << model << " " << entry->get_sw_version();
    }
    // A null version counts as the empty one and selects the oldest entry, so no entry of the
    // model may compare as older than this one.
    const LightInfo* oldest = lights.get_light(model.c_str(), nullptr);
    for (const LightInfo* entry : entries) {
      EXPECT_LE(compare_swversion(oldest->get_sw_version(), entry->get_sw_version()), 0) << model;
    }
  }
  // This 3 counts models, whereas the 3 in the loop counts the entries of one model.
  EXPECT_GE(models_with_several_versions, 3u);
}

}  // namespace
