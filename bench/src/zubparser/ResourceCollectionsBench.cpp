// Cost of reading the rules (100), schedules (100, a quarter of them timers)
// and resource links (20) of a large bridge through their collection
// parsers, against the baseline of turning the same texts into JSON trees
// (JSONWorker::parse), which every answer pays first. Each parser figure
// includes its tree, so the ratio shows what reading the objects adds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "src/zubparser/ZubParserProvider.h"
#include "support/json/JSONWorker.h"
#include "test_support/domain/LargeBridgeText.h"

namespace {

using zub_test::LargeBridgeText;

struct Section {
  std::string text;
  zubsdk::ZubParserType type;
  std::size_t count;
};

Section section_of(int which) {
  const zub_test::LargeBridgeSize size;
  switch (which) {
    case 0: return {LargeBridgeText::rules(size).write(), zubsdk::ZUB_PARSER_TYPE_RULE, std::size_t(size.rules)};
    case 1:
      return {LargeBridgeText::schedules(size).write(), zubsdk::ZUB_PARSER_TYPE_SCHEDULE, std::size_t(size.schedules)};
    default:
      return {LargeBridgeText::resource_links(size).write(), zubsdk::ZUB_PARSER_TYPE_RESOURCE_LINK,
              std::size_t(size.resource_links)};
  }
}

void BM_JsonWorkerParse(benchmark::State& state) {
  const Section section = section_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(section.text);
    benchmark::DoNotOptimize(node);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * section.text.size()));
}
BENCHMARK(BM_JsonWorkerParse)->ArgName("rules0_schedules1_links2")->DenseRange(0, 2);

void BM_CollectionParse(benchmark::State& state) {
  const Section section = section_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(section.text);
    std::unique_ptr<zubsdk::IZubParser> parser =
        zubsdk::ZubParserProvider::get_parser(section.type, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    zubsdk::ParseResult result = parser->parse(*node, zubsdk::PARSE_OPTION_COLLECTION);
    if (result.get_domain_object_count() != section.count) state.SkipWithError("objects missing");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * section.text.size()));
}
BENCHMARK(BM_CollectionParse)->ArgName("rules0_schedules1_links2")->DenseRange(0, 2);

}  // namespace
