// Cost of a colour's way from RGB to xy within a light's gamut and back, as a
// light-state request makes it, per million conversions of a spread of
// colours. Debug lines are off (the console's default level), as in use.
#include <benchmark/benchmark.h>

#include <vector>

#include "src/utilities/Color.h"
#include "src/utilities/ColorConverter.h"

namespace {

using zubsdk::Color;
using zubsdk::ColorConverter;
using zubsdk::ColorValues;

constexpr int kConversions = 1000000;

std::vector<ColorValues::ColorRGB> SampleColours() {
  std::vector<ColorValues::ColorRGB> colours;
  for (int r = 0; r < 10; ++r) {
    for (int g = 0; g < 10; ++g) {
      for (int b = 0; b < 10; ++b) {
        colours.push_back({r * 28 + 3, g * 28 + 3, b * 28 + 3});
      }
    }
  }
  return colours;
}

void UseGamut(ColorConverter& converter) {
  converter.set_gamut({0.675, 0.322}, {0.409, 0.518}, {0.167, 0.04});
}

void BM_RgbToXy(benchmark::State& state) {
  ColorConverter converter;
  UseGamut(converter);
  const std::vector<ColorValues::ColorRGB> colours = SampleColours();
  for (auto _ : state) {
    for (int i = 0; i < kConversions; ++i) {
      converter.set_rgb(colours[i % colours.size()]);
      benchmark::DoNotOptimize(converter.get_xy());
      benchmark::DoNotOptimize(converter.get_brightness());
    }
  }
  state.SetItemsProcessed(state.iterations() * kConversions);
}
BENCHMARK(BM_RgbToXy)->Unit(benchmark::kMillisecond);

void BM_RgbToXyAndBack(benchmark::State& state) {
  ColorConverter there;
  ColorConverter back;
  UseGamut(there);
  UseGamut(back);
  const std::vector<ColorValues::ColorRGB> colours = SampleColours();
  for (auto _ : state) {
    for (int i = 0; i < kConversions; ++i) {
      there.set_rgb(colours[i % colours.size()]);
      back.set_xy(there.get_xy());
      back.set_brightness(there.get_brightness());
      benchmark::DoNotOptimize(back.get_rgb());
    }
  }
  state.SetItemsProcessed(state.iterations() * kConversions);
}
BENCHMARK(BM_RgbToXyAndBack)->Unit(benchmark::kMillisecond);

// A temporary colour per value, as the bindings convert lists of colours for
// a light model: the catalogue lookup of the gamut included.
void BM_ColorForModelRgbToXy(benchmark::State& state) {
  const std::vector<ColorValues::ColorRGB> colours = SampleColours();
  for (auto _ : state) {
    for (int i = 0; i < kConversions; ++i) {
      Color colour(colours[i % colours.size()], "ZQA101", "5.127.1.26420");
      benchmark::DoNotOptimize(colour.get_xy());
    }
  }
  state.SetItemsProcessed(state.iterations() * kConversions);
}
BENCHMARK(BM_ColorForModelRgbToXy)->Unit(benchmark::kMillisecond);

}  // namespace
