// Cost of reading a large bridge's resources into the model: a
// lights-and-groups answer of 100 lights and 50 groups (with multi-source
// fixtures grouped into luminaires) and a scenes answer of 300 scenes with
// light states (the newer scene form), each against the baseline of turning
// the same text into a JSON tree (JSONWorker::parse), which every answer
// pays first. The reader's figure includes that tree, so the ratio shows
// what building the model adds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/zubparser/ZubParserProvider.h"
#include "support/json/JSONWorker.h"
#include "test_support/domain/LargeBridgeText.h"

namespace {

const zubsdk::BridgeVersion& newer_bridge() {
  static const zubsdk::clip::String identifier("0");
  static const zubsdk::clip::String api_version("1.24.0");
  static const zubsdk::BridgeVersion version(&identifier, &api_version, nullptr, nullptr);
  return version;
}

void parse_tree(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
    benchmark::DoNotOptimize(node);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_LightsAndGroupsJsonTree(benchmark::State& state) {
  parse_tree(state, zub_test::LargeBridgeText::lights_and_groups(zub_test::LargeBridgeSize()));
}
BENCHMARK(BM_LightsAndGroupsJsonTree)->Unit(benchmark::kMicrosecond);

void BM_LightsAndGroupsParser(benchmark::State& state) {
  const std::string text = zub_test::LargeBridgeText::lights_and_groups(zub_test::LargeBridgeSize());
  for (auto _ : state) {
    std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
    std::unique_ptr<zubsdk::IZubParser> parser = zubsdk::ZubParserProvider::get_parser(
        zubsdk::ZUB_PARSER_TYPE_LIGHT_AND_GROUP, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &newer_bridge());
    zubsdk::ParseResult result = parser->parse(*node);
    // The members of a multi-source fixture come back inside its compound
    // light, so fewer objects than the 150 listed resources is expected.
    if (!result.success || result.get_domain_object_count() < 100) state.SkipWithError("lights and groups missing");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_LightsAndGroupsParser)->Unit(benchmark::kMicrosecond);

void BM_ScenesJsonTree(benchmark::State& state) {
  parse_tree(state, zub_test::LargeBridgeText::scenes_answer(zub_test::LargeBridgeSize()));
}
BENCHMARK(BM_ScenesJsonTree)->Unit(benchmark::kMicrosecond);

void BM_ScenesParser(benchmark::State& state) {
  const std::string text = zub_test::LargeBridgeText::scenes_answer(zub_test::LargeBridgeSize());
  for (auto _ : state) {
    std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
    std::unique_ptr<zubsdk::IZubParser> parser = zubsdk::ZubParserProvider::get_parser(
        zubsdk::ZUB_PARSER_TYPE_SCENE, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &newer_bridge());
    zubsdk::ParseResult result = parser->parse(*node, zubsdk::PARSE_OPTION_COLLECTION);
    if (result.get_domain_object_count() != 300) state.SkipWithError("not 300 scenes");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ScenesParser)->Unit(benchmark::kMicrosecond);

}  // namespace
