// Every poll of a bridge compares each light it reads with the stored one
// and merges what changed, so equals and the merges run once per light per
// poll. The baseline is cloning the same lights, the cost of one deep copy
// that every getter of the bridge state pays too.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "src/domain/object/device/light/LightPoint.h"
#include "test_support/domain/ModelSamples.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;

constexpr int LIGHTS = 100;

// A copy of the sample light variant with its state and name taken from
// variant + shift, as a poll that saw them change would read it.
std::unique_ptr<LightPoint> changed_twin(int variant, int shift) {
  std::unique_ptr<LightPoint> twin(ModelSamples::light_point(variant));
  twin->update_state_internal(ModelSamples::light_state(variant + shift).get());
  twin->update_configuration_internal(ModelSamples::light_configuration(variant + shift).get());
  return twin;
}

struct Lights {
  std::vector<std::unique_ptr<LightPoint>> stored;
  std::vector<std::unique_ptr<LightPoint>> twins[2];  // merged in turn, so every merge is a change

  Lights() {
    for (int i = 0; i < LIGHTS; ++i) {
      stored.push_back(ModelSamples::light_point(i));
      twins[0].push_back(changed_twin(i, 1));
      twins[1].push_back(changed_twin(i, 2));
    }
  }
};

void BM_LightEqualsAndMerge(benchmark::State& state) {
  Lights lights;
  int turn = 0;
  for (auto _ : state) {
    const auto& twins = lights.twins[turn];
    turn ^= 1;
    int changed = 0;
    for (int i = 0; i < LIGHTS; ++i) {
      LightPoint& light = *lights.stored[i];
      const LightPoint& twin = *twins[i];
      if (!light.equals(twin)) {
        ++changed;
        light.update_internal(&twin);
        light.update_state_internal(twin.get_state());
        light.update_configuration_internal(twin.get_configuration());
      }
    }
    benchmark::DoNotOptimize(changed);
  }
  state.SetItemsProcessed(state.iterations() * LIGHTS);
}
BENCHMARK(BM_LightEqualsAndMerge)->Unit(benchmark::kMicrosecond);

void BM_LightCloneBaseline(benchmark::State& state) {
  Lights lights;
  for (auto _ : state) {
    for (int i = 0; i < LIGHTS; ++i) {
      const std::unique_ptr<LightPoint> copy(lights.stored[i]->clone());
      benchmark::DoNotOptimize(copy.get());
    }
  }
  state.SetItemsProcessed(state.iterations() * LIGHTS);
}
BENCHMARK(BM_LightCloneBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
