// Merges of changed groups as a poll brings them (each light identifier is
// expanded through the bridge state the groups hang under), and equality of
// luminaires, each against cloning the same objects in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "src/domain/object/resource/Group.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/StubBridgeState.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;

constexpr int GROUPS = 50;
constexpr int LIGHTS_PER_GROUP = 10;
constexpr int LUMINAIRES = 10;

// A bridge state holding 50 groups and 10 luminaires, and for each group a
// changed copy: another order of its lights and moved locations.
struct Model {
  zub_test::StubBridgeState state;
  std::vector<Group*> stored;  // owned by the state
  std::vector<std::unique_ptr<Group>> changed;

  Model() {
    for (int i = 0; i < LUMINAIRES; ++i) {
      state.add(ModelSamples::luminaire(1000 + i).release());
    }
    for (int i = 0; i < GROUPS; ++i) {
      Group* group = ModelSamples::group(i, LIGHTS_PER_GROUP).release();
      state.add(group);
      stored.push_back(group);
      std::unique_ptr<Group> other = ModelSamples::group(i, LIGHTS_PER_GROUP);
      Group::LightIdentifiers reversed(zubsdk_lib::Vector<clip::String*>{});
      const auto held = other->get_light_identifiers()->get();
      for (std::size_t k = held.size(); k > 0; --k) {
        reversed.add(held[k - 1]);
      }
      for (const clip::String* light : held) {
        const clip::Double x(0.25);
        other->get_light_location(light)->set_x(&x);
      }
      other->set_light_identifiers(&reversed, nullptr);  // frees the entries held points at
      changed.push_back(std::move(other));
    }
  }
};

void BM_MergeChangedGroups(benchmark::State& state) {
  Model model;
  for (auto _ : state) {
    for (int i = 0; i < GROUPS; ++i) {
      benchmark::DoNotOptimize(model.stored[i]->update_internal(model.changed[i].get()));
    }
  }
  state.SetItemsProcessed(state.iterations() * GROUPS);
}
BENCHMARK(BM_MergeChangedGroups);

void BM_Baseline_CloneChangedGroups(benchmark::State& state) {
  Model model;
  for (auto _ : state) {
    for (int i = 0; i < GROUPS; ++i) {
      std::unique_ptr<Group> copy(model.changed[i]->clone());
      benchmark::DoNotOptimize(copy.get());
    }
  }
  state.SetItemsProcessed(state.iterations() * GROUPS);
}
BENCHMARK(BM_Baseline_CloneChangedGroups);

struct Luminaires {
  std::vector<std::unique_ptr<MultiSourceLuminaire>> left;
  std::vector<std::unique_ptr<MultiSourceLuminaire>> right;
  Luminaires() {
    for (int i = 0; i < LUMINAIRES; ++i) {
      left.push_back(ModelSamples::luminaire(i, 3, 2));
      right.push_back(ModelSamples::luminaire(i, 3, 2));
    }
  }
};

void BM_EqualsLuminaires(benchmark::State& state) {
  const Luminaires luminaires;
  for (auto _ : state) {
    for (int i = 0; i < LUMINAIRES; ++i) {
      benchmark::DoNotOptimize(luminaires.left[i]->equals(*luminaires.right[i]));
    }
  }
  state.SetItemsProcessed(state.iterations() * LUMINAIRES);
}
BENCHMARK(BM_EqualsLuminaires);

void BM_Baseline_CloneLuminaires(benchmark::State& state) {
  const Luminaires luminaires;
  for (auto _ : state) {
    for (int i = 0; i < LUMINAIRES; ++i) {
      std::unique_ptr<MultiSourceLuminaire> copy(luminaires.left[i]->clone());
      benchmark::DoNotOptimize(copy.get());
    }
  }
  state.SetItemsProcessed(state.iterations() * LUMINAIRES);
}
BENCHMARK(BM_Baseline_CloneLuminaires);

}  // namespace
