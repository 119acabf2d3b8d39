// Full-configuration merges of a large bridge through the per-kind updaters,
// persistence off, at 1x and 4x: the first load into a fresh state, a steady
// poll that changes nothing, and a poll in which 1% of the objects (every
// hundredth, lights among them) changed. Baseline in the same run:
// BM_ParseLargeBridgeText, the raw parse of the same bridge's text. The
// steady poll should grow linearly and cost no more than that parse.
#include <benchmark/benchmark.h>

#include <memory>

#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "test_support/domain/LargeBridgeModel.h"
#include "test_support/domain/ModelSamples.h"

namespace {

using namespace zubsdk;
using zub_test::LargeBridgeModel;
using zub_test::LargeBridgeSize;

LargeBridgeSize size_of(const benchmark::State& state) {
  return LargeBridgeSize::scaled(static_cast<int>(state.range(0)));
}

BridgeState::ObjectList borrowed(const LargeBridgeModel::Objects& objects) {
  BridgeState::ObjectList list;
  for (IDomainObject* object : objects) {
    list.push_back(object);
  }
  return list;
}

void BM_FullConfigFirstLoad(benchmark::State& state) {
  const LargeBridgeModel::Objects objects = LargeBridgeModel::all(size_of(state));
  const BridgeState::ObjectList list = borrowed(objects);
  for (auto _ : state) {
    state.PauseTiming();  // making and destroying the state are not the load
    auto bridge_state = std::make_unique<BridgeState>();
    state.ResumeTiming();
    bridge_state->update(list, BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
    state.PauseTiming();
    bridge_state.reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(list.size());
}

void BM_FullConfigSteadyPoll(benchmark::State& state) {
  const LargeBridgeModel::Objects objects = LargeBridgeModel::all(size_of(state));
  const BridgeState::ObjectList list = borrowed(objects);
  BridgeState bridge_state;
  bridge_state.update(list, BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  for (auto _ : state) {
    bridge_state.update(list, BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  }
  state.counters["objects"] = static_cast<double>(list.size());
}

// Two polls alternate, differing in the states of 1% as many lights as there
// are objects (spread over the lights), so every timed poll changes 1%.
void BM_FullConfigOnePercentChanged(benchmark::State& state) {
  const LargeBridgeModel::Objects objects = LargeBridgeModel::all(size_of(state));
  const LargeBridgeModel::Objects changed_objects = LargeBridgeModel::all(size_of(state));
  const auto other_state = zub_test::ModelSamples::light_state(77);
  zubsdk_lib::Vector<LightPoint*> lights;
  for (IDomainObject* object : changed_objects) {
    if (auto* light = dynamic_cast<LightPoint*>(object)) {
      lights.push_back(light);
    }
  }
  const std::size_t count = changed_objects.size() / 100;
  for (std::size_t k = 0; k < count && !lights.empty(); ++k) {
    lights[k * lights.size() / count]->set_state(other_state.get());
  }
  state.counters["changed"] = static_cast<double>(count);
  const BridgeState::ObjectList lists[2] = {borrowed(objects), borrowed(changed_objects)};
  BridgeState bridge_state;
  bridge_state.update(lists[0], BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  std::size_t turn = 1;
  for (auto _ : state) {
    bridge_state.update(lists[turn], BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
    turn ^= 1u;
  }
  state.counters["objects"] = static_cast<double>(objects.size());
}

}  // namespace

BENCHMARK(BM_FullConfigFirstLoad)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullConfigSteadyPoll)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullConfigOnePercentChanged)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
