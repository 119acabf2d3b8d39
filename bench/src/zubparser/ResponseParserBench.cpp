// Cost of reading a change answer of 100 success entries into CLIP
// responses with DefaultResponseParser, against the baseline of turning the
// same text into a JSON tree (JSONWorker::parse), which every answer pays
// first. The parser's figure is the tree plus the walk, so the ratio shows
// what the walk adds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "src/zubparser/ZubParserProvider.h"
#include "support/json/JSONWorker.h"

namespace {

std::string ChangeAnswer() {
  std::string text = "[";
  for (int i = 0; i < 100; ++i) {
    if (i > 0) text += ",";
    const std::string light = std::to_string(i % 20 + 1);
    switch (i % 4) {
      case 0: text += R"({"success":{"/lights/)" + light + R"(/state/on":true}})"; break;
      case 1: text += R"({"success":{"/lights/)" + light + R"(/state/bri":)" + std::to_string(i * 2) + "}}"; break;
      case 2: text += R"({"success":{"/lights/)" + light + R"(/state/xy":[0.3227,0.329]}})"; break;
      default: text += R"({"success":{"/lights/)" + light + R"(/name":"Light )" + light + R"("}})"; break;
    }
  }
  return text + "]";
}

void BM_JsonWorkerParse(benchmark::State& state) {
  const std::string text = ChangeAnswer();
  for (auto _ : state) {
    std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
    benchmark::DoNotOptimize(node);
  }
}
BENCHMARK(BM_JsonWorkerParse);

void BM_DefaultResponseParser(benchmark::State& state) {
  const std::string text = ChangeAnswer();
  for (auto _ : state) {
    std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
    std::unique_ptr<zubsdk::IZubParser> parser = zubsdk::ZubParserProvider::get_parser(
        zubsdk::ZUB_PARSER_TYPE_DEFAULT_RESPONSE, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    zubsdk::ParseResult result = parser->parse(*node, zubsdk::PARSE_OPTION_RESPONSE);
    if (result.get_domain_object_count() != 100) state.SkipWithError("not 100 responses");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_DefaultResponseParser);

}  // namespace
