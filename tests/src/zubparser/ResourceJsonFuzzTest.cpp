// The light, group, scene, device-search and time-zone readers and writers
// under mutated, truncated and random texts: every parser of the provider
// with every option over each text, every object read written back with
// every option. Nothing may crash, throw or hang; the sanitizer build
// catches memory and undefined-behaviour faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support/ClipFuzzer.h"
#include "test_support/TestSupport.h"
#include "test_support/domain/LargeBridgeText.h"

namespace zubsdk {
namespace {

std::vector<std::string> seeds() {
  std::vector<std::string> texts;
  for (const char* fixture : {"clip/lights.json", "clip/groups.json", "clip/lights_and_groups.json",
                              "clip/device_search.json", "clip/time_zones.json", "clip/answer_light_state.json",
                              "clip/answer_group.json", "clip/scenes.json", "clip/answer_scene.json"}) {
    texts.push_back(zub_test::read_fixture(fixture));
  }
  zub_test::LargeBridgeSize small;
  small.lights = 12;
  small.groups = 16;
  small.scenes = 6;
  texts.push_back(zub_test::LargeBridgeText::lights_and_groups(small));
  texts.push_back(zub_test::LargeBridgeText::scenes_answer(small));
  return texts;
}

TEST(ResourceJsonFuzzTest, MutatedAndTruncatedTextsNeverCrashOrThrow) {
  zub_test::FuzzCounts counts;
  ASSERT_NO_THROW(counts = zub_test::fuzz_clip_texts(seeds(), 120, 20261214));
  EXPECT_GT(counts.readable, counts.documents / 4);
  EXPECT_GT(counts.objects, counts.readable);
  EXPECT_GT(counts.serializations, 0u);
}

TEST(ResourceJsonFuzzTest, RandomTextsNeverCrashOrThrow) {
  zub_test::JsonMutator mutator(99);
  std::vector<std::string> texts;
  static const char PIECES[][16] = {"{", "}", "[", "]", ",", ":", "\"lights\"", "\"state\"", "\"1\"", "null",
                                    "true", "-1", "\"none\"", "\"xy\"", "0.5", "\"lightstates\"", "\"locations\""};
  for (int i = 0; i < 300; ++i) {
    std::string text = i % 2 == 0 ? "{" : "[";
    const int length = 1 + static_cast<int>(mutator.random()() % 40);
    for (int k = 0; k < length; ++k) text += PIECES[mutator.random()() % (sizeof(PIECES) / sizeof(PIECES[0]))];
    texts.push_back(text);
  }
  ASSERT_NO_THROW(zub_test::fuzz_clip_texts(texts, 2, 5));
}

}  // namespace
}  // namespace zubsdk
