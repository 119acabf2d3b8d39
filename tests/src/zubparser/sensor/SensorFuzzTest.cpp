// Random, truncated and mutated sensor texts through every parser the
// provider makes and every object read back out through its serializer, plus
// the sensor collection reader on its own: nothing may crash, throw or hang
// (the sanitizer build catches memory and undefined-behaviour faults).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/zubparser/ZubParserProvider.h"
#include "support/json/JSONWorker.h"
#include "test_support/ClipFuzzer.h"
#include "test_support/TestSupport.h"

namespace zubsdk {
namespace {

const char* const SENSOR_FIXTURES[] = {"clip/sensors/sensors_all_families.json", "clip/sensors/sensors_compound_members.json",
                                       "clip/sensors/answer_sensor_changes.json"};

TEST(SensorFuzzTest, MutatedSensorTextsNeverCrashOrThrow) {
  std::vector<std::string> seeds;
  for (const char* fixture : SENSOR_FIXTURES) seeds.push_back(zub_test::read_fixture(fixture));
  zub_test::FuzzCounts counts;
  ASSERT_NO_THROW(counts = zub_test::fuzz_clip_texts(seeds, 40, 20261214));
  EXPECT_GT(counts.readable, counts.documents / 4);
  EXPECT_GT(counts.objects, 0u);
  EXPECT_GT(counts.serializations, 0u);
}

TEST(SensorFuzzTest, CollectionsOfMutatedSensorsAlwaysGiveAResult) {
  zub_test::JsonMutator mutator(29);
  std::unique_ptr<IZubParser> parser =
      ZubParserProvider::get_parser(ZUB_PARSER_TYPE_SENSOR_GENERIC, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  ASSERT_NE(parser, nullptr);
  std::size_t sensors = 0;
  for (const char* fixture : SENSOR_FIXTURES) {
    const std::string seed = zub_test::read_fixture(fixture);
    for (int round = 0; round < 400; ++round) {
      // Random texts too: a byte soup made of the seed's own characters.
      std::string text = round % 10 == 9 ? std::string() : mutator.mutate(seed);
      if (text.empty()) {
        for (int i = 0; i < 200; ++i) text += seed[mutator.random()() % seed.size()];
      }
      std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
      if (node == nullptr) continue;
      ParseResult result;
      ASSERT_NO_THROW(result = parser->parse_collection(*node));
      sensors += result.get_domain_object_count();
    }
  }
  EXPECT_GT(sensors, 0u);
}

}  // namespace
}  // namespace zubsdk
