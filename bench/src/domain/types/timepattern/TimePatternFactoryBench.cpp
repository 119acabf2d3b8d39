// Reading a bridge's schedules turns every time text into a pattern, so
// from_string runs once per schedule and rule on each poll. The mix holds
// every form, weighted toward the common ones, and a few texts of no form.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "src/domain/types/timepattern/TimePatternFactory.h"

namespace {

// A multiple of 16, so each case of the switch below supplies the same number of texts, 625.
constexpr int TEXTS = 10000;

std::vector<std::string> mixed_schedule_texts() {
  // The fixed seed makes every run of one build parse the same texts, so timings can be compared.
  std::mt19937 engine(20170301);
  // Callers fold 0 to 59 into a field's range: % 24 for hours, % 12 + 1 for months, % 28 + 1 for
  // days, which exist in every month.
  auto two = [&engine] { return std::uniform_int_distribution<unsigned>(0, 59)(engine); };
  auto mask = [&engine] { return std::uniform_int_distribution<unsigned>(1, 127)(engine); };
  std::vector<std::string> texts;
  texts.reserve(TEXTS);
  char text[64];
  for (int i = 0; i < TEXTS; ++i) {
    // The case labels are the weights: three in 16 texts take the first form, two each the next
    // two, one each the rest.
    switch (i % 16) {
      case 0: case 1: case 2:
        std::snprintf(text, sizeof(text), "W%u/T%02u:%02u:%02u", mask(), two() % 24, two(), two());
        break;
      case 3: case 4:
        std::snprintf(text, sizeof(text), "2019-%02u-%02uT%02u:%02u:%02u", two() % 12 + 1, two() % 28 + 1, two() % 24,
                      two(), two());
        break;
      case 5: case 6:
        std::snprintf(text, sizeof(text), "PT%02u:%02u:%02u", 0u, two(), two());
        break;
      case 7:
        std::snprintf(text, sizeof(text), "R%02u/PT00:%02u:00A00:00:%02u", two() % 10, two(), two());
        break;
      case 8:
        std::snprintf(text, sizeof(text), "W%u/T%02u:00:00A00:%02u:00", mask(), two() % 24, two());
        break;
      case 9:
        // The two hours are drawn independently, so the second time can be earlier than the first,
        // as in T22:10:00/T06:00:00.
        std::snprintf(text, sizeof(text), "T%02u:%02u:00/T%02u:00:00", two() % 24, two(), two() % 24);
        break;
      case 10:
        std::snprintf(text, sizeof(text), "W%u/T08:00:00/T%02u:00:00", mask(), two() % 24);
        break;
      case 11:
        std::snprintf(text, sizeof(text), "W127/%02u-01-%02u-15", two() % 12 + 1, two() % 12 + 1);
        break;
      case 12:
        std::snprintf(text, sizeof(text), "2019-01-01T07:00:00A00:%02u:00", two());
        break;
      case 13:
        std::snprintf(text, sizeof(text), "T%02u:%02u:%02u", two() % 24, two(), two());
        break;
      case 14:
        std::snprintf(text, sizeof(text), "R/PT00:%02u:00", two());
        break;
      default:
        // The two texts alternate: i = 15 gives the first, i = 31 the second.
        std::snprintf(text, sizeof(text), "%s", i % 32 == 15 ? "none" : "W124/T7:30:00");  // no form
        break;
    }
    texts.emplace_back(text);
  }
  return texts;
}

void BM_TimePatternFromStringMixed(benchmark::State& state) {
  const std::vector<std::string> texts = mixed_schedule_texts();
  for (auto _ : state) {
    int read = 0;
    for (const std::string& text : texts) {
      // The pattern is freed on each pass, so the timing includes its destruction.
      const std::unique_ptr<zubsdk::ITimePattern> pattern(zubsdk::TimePatternFactory::from_string(text.c_str()));
      read += pattern != nullptr;
    }
    // Using the count keeps the compiler from dropping the parsing as dead code.
    benchmark::DoNotOptimize(read);
  }
  state.SetItemsProcessed(state.iterations() * TEXTS);
}
BENCHMARK(BM_TimePatternFromStringMixed)->Unit(benchmark::kMillisecond);

}  // namespace
