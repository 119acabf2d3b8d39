// Cost of the RGB <-> xy-with-brightness mapping the colour converter runs on
// every conversion, per million conversions of a spread of colours.
#include <benchmark/benchmark.h>

#include <vector>

#include "color_space_conversion/Algorithms/CColorSpaceMappingWarp7.h"

namespace {

// Times both directions of CColorSpaceMappingWarp7 over the same 1,000 colours, cycled by index so
// that each one is converted 1,000 times per benchmark iteration. The forward run feeds the RGB
// samples straight in, while the reverse run first maps them forward outside the timed loop, so
// its inputs are values the mapping itself produces.
constexpr int kConversions = 1000000;

struct Rgb {
  double r, g, b;
};

std::vector<Rgb> SampleColours() {
  std::vector<Rgb> colours;
  for (int r = 0; r < 10; ++r) {
    for (int g = 0; g < 10; ++g) {
      for (int b = 0; b < 10; ++b) {
        // Cell centres keep every channel between 0.05 and 0.95, so no sample sits on 0 or 1.
        colours.push_back({(r + 0.5) / 10, (g + 0.5) / 10, (b + 0.5) / 10});
      }
    }
  }
  return colours;
}

void BM_RgbToXyb(benchmark::State& state) {
  const CColorSpaceMappingWarp7 warp;
  const std::vector<Rgb> colours = SampleColours();
  for (auto _ : state) {
    for (int i = 0; i < kConversions; ++i) {
      const Rgb& c = colours[i % colours.size()];
      double x, y, bri;
      warp.RgbToXyb(c.r, c.g, c.b, x, y, bri);
      // Marks the result as used; without this the compiler could drop the conversion.
      benchmark::DoNotOptimize(x);
      benchmark::DoNotOptimize(y);
      benchmark::DoNotOptimize(bri);
    }
  }
  state.SetItemsProcessed(state.iterations() * kConversions);
}
BENCHMARK(BM_RgbToXyb)->Unit(benchmark::kMillisecond);

void BM_XybToRgb(benchmark::State& state) {
  const CColorSpaceMappingWarp7 warp;
  std::vector<Rgb> xyb;  // x, y, brightness of the same colours
  for (const Rgb& c : SampleColours()) {
    // Rgb serves as a plain triple here: r, g and b hold x, y and brightness.
    Rgb out;
    warp.RgbToXyb(c.r, c.g, c.b, out.r, out.g, out.b);
    xyb.push_back(out);
  }
  for (auto _ : state) {
    for (int i = 0; i < kConversions; ++i) {
      const Rgb& c = xyb[i % xyb.size()];
      double r, g, b;
      warp.XybToRgb(c.r, c.g, c.b, r, g, b);
      benchmark::DoNotOptimize(r);
      benchmark::DoNotOptimize(g);
      benchmark::DoNotOptimize(b);
    }
  }
  state.SetItemsProcessed(state.iterations() * kConversions);
}
BENCHMARK(BM_XybToRgb)->Unit(benchmark::kMillisecond);

}  // namespace
