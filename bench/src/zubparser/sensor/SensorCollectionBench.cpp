// Cost of reading a bridge's "sensors" answer (200 sensors over the ten
// families, a fifth of them members of compound devices) into sensors with
// the collection reader, grouping included, against the baseline of turning
// the same text into a JSON tree (JSONWorker::parse), which every answer pays
// first. The reader's figure is the tree plus the reading, so the ratio shows
// what reading and grouping add.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "src/zubparser/ZubParserProvider.h"
#include "support/json/JSONWorker.h"
#include "test_support/domain/LargeBridgeText.h"

namespace {

std::string SensorsAnswer() {
  return zub_test::LargeBridgeText::sensors(zub_test::LargeBridgeSize()).write();
}

void BM_JsonWorkerParse(benchmark::State& state) {
  const std::string text = SensorsAnswer();
  for (auto _ : state) {
    std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
    benchmark::DoNotOptimize(node);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_JsonWorkerParse);

void BM_SensorCollection(benchmark::State& state) {
  const std::string text = SensorsAnswer();
  const zub_test::LargeBridgeSize size;
  const std::size_t expected = static_cast<std::size_t>(
      size.sensors - 2 * zub_test::LargeBridgeText::compound_sensor_device_count(size));
  for (auto _ : state) {
    std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
    std::unique_ptr<zubsdk::IZubParser> parser = zubsdk::ZubParserProvider::get_parser(
        zubsdk::ZUB_PARSER_TYPE_SENSOR_GENERIC, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    zubsdk::ParseResult result = parser->parse(*node, zubsdk::PARSE_OPTION_COLLECTION);
    if (result.get_domain_object_count() != expected) state.SkipWithError("unexpected sensor count");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SensorCollection);

}  // namespace
