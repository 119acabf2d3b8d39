// The catalogue's two costs: parsing the built-in text, which the first
// KnowledgeBase::instance() call pays (and with it whoever first builds a
// colour or parses a light), and get_light, which runs for every light of
// every parsed bridge answer and every colour.
#include <benchmark/benchmark.h>

#include <cstring>

#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/KnowledgeBaseJson.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/knowledgebase/parser/KnowledgeBaseParserProvider.h"
#include "support/logging/Log.h"

namespace {

using namespace zubsdk;

// The whole first-use load, without the database: text checks, JSON tree,
// the three parts, the joins and the version index.
void BM_ParseBuiltInCatalogue(benchmark::State& state) {
  const auto parser = KnowledgeBaseParserProvider::get_knowledge_base_parser(KNOWLEDGE_BASE_PARSER_TYPE_KNOWLEDGE_BASE);
  for (auto _ : state) {
    auto catalogue = parser->parse(KNOWLEDGE_BASE_JSON);
    benchmark::DoNotOptimize(catalogue.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::strlen(KNOWLEDGE_BASE_JSON)));
}
BENCHMARK(BM_ParseBuiltInCatalogue)->Unit(benchmark::kMicrosecond);

const LightsKnowledgeBase& lights() {
  return *static_cast<const LightsKnowledgeBase*>(
      KnowledgeBase::instance().get_knowledge_base(KNOWLEDGE_BASE_TYPE_LIGHTS));
}

// Arguments: 0 a versioned lookup in a model with four entries, 1 no version,
// 2 the default entry, 3 an unknown model.
void BM_GetLight(benchmark::State& state) {
  struct Lookup {
    const char* model_id;
    const char* sw_version;
  } lookups[] = {
      {"ZQA102", "1.46.13_r26312"},
      {"ZQA102", nullptr},
      {nullptr, nullptr},
      {"UNKNOWN", "1.0"},
  };
  const Lookup& lookup = lookups[state.range(0)];
  const LightsKnowledgeBase& part = lights();
  for (auto _ : state) {
    benchmark::DoNotOptimize(part.get_light(lookup.model_id, lookup.sw_version));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetLight)->DenseRange(0, 3);

}  // namespace

int main(int argc, char** argv) {
  // The storage location is never set here; keep the log quiet about it.
  zubsdk_lib::log::log.set_console_log(zubsdk_lib::log::LOG_LEVEL_OFF, 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
