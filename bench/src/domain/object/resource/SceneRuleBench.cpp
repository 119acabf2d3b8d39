// Merges of changed scenes and rules as a poll brings them into a bridge
// state, each against cloning the same objects in the same run; and the merge
// of one scene as its light count grows, with the fitted complexity.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "src/domain/object/resource/Rule.h"
#include "src/domain/object/resource/Scene.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/StubBridgeState.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;

constexpr int SCENES = 300;
constexpr int LIGHTS_PER_SCENE = 20;
constexpr int RULES = 100;
constexpr int CONDITIONS_PER_RULE = 3;
constexpr int ACTIONS_PER_RULE = 2;

// A scene whose every light has another state than the sample's, and whose
// owner changed.
std::unique_ptr<Scene> changed_scene(int variant, int light_count) {
  std::unique_ptr<Scene> scene = ModelSamples::scene(variant, light_count);
  const std::unique_ptr<LightState> state = ModelSamples::light_state(variant + 500);
  scene->reset_light_states(state.get());
  const clip::String owner("someone else");
  scene->set_owner(&owner);
  return scene;
}

// A bridge state holding the stored objects, and for each a changed copy.
template <typename T>
struct Model {
  zub_test::StubBridgeState state;
  std::vector<T*> stored;  // owned by the state
  std::vector<std::unique_ptr<T>> changed;
};

struct Scenes : Model<Scene> {
  Scenes() {
    for (int i = 0; i < SCENES; ++i) {
      Scene* scene = ModelSamples::scene(i, LIGHTS_PER_SCENE).release();
      state.add(scene);
      stored.push_back(scene);
      changed.push_back(changed_scene(i, LIGHTS_PER_SCENE));
    }
  }
};

// Changed rules: the conditions in another order and another status. The
// resolver has no hook installed, so resolving costs a call per child.
struct Rules : Model<Rule> {
  Rules() {
    for (int i = 0; i < RULES; ++i) {
      Rule* rule = ModelSamples::rule(i, CONDITIONS_PER_RULE, ACTIONS_PER_RULE).release();
      state.add(rule);
      stored.push_back(rule);
      std::unique_ptr<Rule> other = ModelSamples::rule(i, CONDITIONS_PER_RULE, ACTIONS_PER_RULE);
      Rule::Conditions reversed(zubsdk_lib::Vector<ClipCondition*>{});
      const auto held = other->get_conditions()->get();
      for (std::size_t k = held.size(); k > 0; --k) {
        reversed.add(held[k - 1]);
      }
      other->set_conditions(&reversed);
      other->set_status(&clip::RuleStatus::DISABLED);
      changed.push_back(std::move(other));
    }
  }
};

template <typename M>
void merge_all(benchmark::State& state, int count) {
  M model;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      benchmark::DoNotOptimize(model.stored[i]->update_internal(model.changed[i].get()));
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}

template <typename M>
void clone_all(benchmark::State& state, int count) {
  M model;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      std::unique_ptr<IDomainObject> copy(model.changed[i]->clone());
      benchmark::DoNotOptimize(copy.get());
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_MergeChangedScenes(benchmark::State& state) { merge_all<Scenes>(state, SCENES); }
BENCHMARK(BM_MergeChangedScenes)->Unit(benchmark::kMicrosecond);

void BM_Baseline_CloneChangedScenes(benchmark::State& state) { clone_all<Scenes>(state, SCENES); }
BENCHMARK(BM_Baseline_CloneChangedScenes)->Unit(benchmark::kMicrosecond);

void BM_MergeChangedRules(benchmark::State& state) { merge_all<Rules>(state, RULES); }
BENCHMARK(BM_MergeChangedRules)->Unit(benchmark::kMicrosecond);

void BM_Baseline_CloneChangedRules(benchmark::State& state) { clone_all<Rules>(state, RULES); }
BENCHMARK(BM_Baseline_CloneChangedRules)->Unit(benchmark::kMicrosecond);

// One scene of n lights merged with a changed copy of itself: the lights are
// found through an index, so the cost grows linearly with n.
void BM_MergeOneScene(benchmark::State& state) {
  const int lights = static_cast<int>(state.range(0));
  zub_test::StubBridgeState bridge_state;
  Scene* stored = ModelSamples::scene(1, lights).release();
  bridge_state.add(stored);
  const std::unique_ptr<Scene> changed = changed_scene(1, lights);
  for (auto _ : state) {
    benchmark::DoNotOptimize(stored->update_internal(changed.get()));
  }
  state.SetComplexityN(lights);
}
BENCHMARK(BM_MergeOneScene)->RangeMultiplier(2)->Range(10, 1000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
