// The large-bridge document generator: sizes as asked, every reference
// between sections resolves, identifiers unique, nothing names a real vendor
// address block.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "support/json/JSONWorker.h"
#include "test_support/domain/LargeBridgeText.h"

namespace zub_test {
namespace {

using zubsdk_lib::JSONNode;

// Collects the member names of an object into a set. Duplicates collapse, so a caller can compare
// the set's size with the section's size to show that names are unique, or compare two sets
// whatever the member order.
std::set<std::string> member_names(const JSONNode& section) {
  std::set<std::string> names;
  for (const JSONNode& member : section) names.insert(member.get_name());
  return names;
}

TEST(LargeBridgeTextTest, SectionsHoldTheScaledCountsAndReferencesResolve) {
  // Factor 1 gives the base counts and factor 3 shows that they grow in proportion: 100 and 300
  // lights, 50 and 150 groups, 300 and 900 scenes.
  for (const int factor : {1, 3}) {
    const LargeBridgeSize size = LargeBridgeSize::scaled(factor);
    std::unique_ptr<JSONNode> root = zubsdk_lib::JSONWorker::parse(LargeBridgeText::full_configuration(size));
    ASSERT_NE(root, nullptr);
    // The sections are checked first because the code below dereferences what find returns, which
    // is null for an absent member.
    for (const char* section : {"lights", "groups", "config", "schedules", "scenes", "rules", "sensors",
                                "resourcelinks"}) {
      ASSERT_NE(root->find(section), nullptr) << section;
    }
    const JSONNode& lights = *root->find("lights");
    const JSONNode& groups = *root->find("groups");
    const JSONNode& scenes = *root->find("scenes");
    EXPECT_EQ(lights.size(), 100u * factor);
    EXPECT_EQ(groups.size(), 50u * factor);
    EXPECT_EQ(scenes.size(), 300u * factor);
    EXPECT_EQ(member_names(scenes).size(), scenes.size());  // scene ids unique

    const std::set<std::string> light_ids = member_names(lights);
    std::set<std::string> unique_ids;
    for (const JSONNode& light : lights) {
      const std::string unique_id = light.find("uniqueid")->as_string();
      // rfind with start position 0 can only match at the front, so this is a prefix test.
      EXPECT_EQ(unique_id.rfind("02:", 0), 0u) << unique_id;
      unique_ids.insert(unique_id);
    }
    EXPECT_EQ(unique_ids.size(), lights.size());

    int luminaires = 0;
    int light_sources = 0;
    for (const JSONNode& group : groups) {
      const std::string type = group.find("type")->as_string();
      luminaires += type == "Luminaire";
      light_sources += type == "LightSource";
      // Groups name lights by id text, and a set counts an id as 1 or 0, so 0 marks a dangling
      // reference.
      for (const JSONNode& id : *group.find("lights")) EXPECT_EQ(light_ids.count(id.as_string()), 1u);
    }
    EXPECT_EQ(luminaires, LargeBridgeText::luminaire_count(size));
    EXPECT_EQ(light_sources, 2 * luminaires);
    // Without this lower bound, zero luminaires and zero light sources would satisfy the two to
    // one check above.
    EXPECT_GE(luminaires, factor);

    for (const JSONNode& scene : scenes) {
      const std::set<std::string> listed = [&] {
        std::set<std::string> ids;
        for (const JSONNode& id : *scene.find("lights")) ids.insert(id.as_string());
        return ids;
      }();
      for (const std::string& id : listed) EXPECT_EQ(light_ids.count(id), 1u);
      // Equal sets mean that each listed light has a stored state and that no state belongs to an
      // unlisted light.
      EXPECT_EQ(member_names(*scene.find("lightstates")), listed);
    }
  }
}

TEST(LargeBridgeTextTest, SameSizeGivesSameTextAndLightStatesCanBeLeftOut) {
  LargeBridgeSize size;
  EXPECT_EQ(LargeBridgeText::scenes_answer(size), LargeBridgeText::scenes_answer(size));
  // With the flag off, the member must be absent, so that find returns null; an empty object would
  // fail.
  size.scene_light_states = false;
  std::unique_ptr<JSONNode> scenes = zubsdk_lib::JSONWorker::parse(LargeBridgeText::scenes_answer(size));
  ASSERT_NE(scenes, nullptr);
  for (const JSONNode& scene : *scenes) EXPECT_EQ(scene.find("lightstates"), nullptr);
  std::unique_ptr<JSONNode> both = zubsdk_lib::JSONWorker::parse(LargeBridgeText::lights_and_groups(size));
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both->size(), 2u);
}

}  // namespace
}  // namespace zub_test
