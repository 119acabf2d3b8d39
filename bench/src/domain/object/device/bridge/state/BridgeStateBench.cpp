// The bridge state's poll path on a large bridge at 1x and 4x its size:
// lookups of every stored object, a removal pass, and a steady merge of a
// poll that changes nothing. Baseline in the same run: parsing the same
// bridge's full-configuration text. Each case should cost about 4x at 4x
// (linear), not 16x.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "support/json/JSONWorker.h"
#include "test_support/domain/LargeBridgeModel.h"
#include "test_support/domain/LargeBridgeText.h"

namespace {

using namespace zubsdk;
using zub_test::LargeBridgeModel;
using zub_test::LargeBridgeSize;
using zub_test::LargeBridgeText;

LargeBridgeSize size_of(const benchmark::State& state) {
  return LargeBridgeSize::scaled(static_cast<int>(state.range(0)));
}

void BM_ParseLargeBridgeText(benchmark::State& state) {
  const std::string text = LargeBridgeText::full_configuration(size_of(state));
  for (auto _ : state) {
    benchmark::DoNotOptimize(zubsdk_lib::JSONWorker::parse(text));
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

// Every stored object looked up by its kind and identifier.
void BM_LookupEveryObject(benchmark::State& state) {
  const auto bridge_state = LargeBridgeModel::state(size_of(state));
  std::vector<std::pair<DomainType, const clip::String*>> keys;
  for (const IDomainObject* object : bridge_state->get_domain_objects_internal()) {
    keys.emplace_back(object->get_type(), object->get_identifier());
  }
  for (auto _ : state) {
    for (const auto& key : keys) {
      benchmark::DoNotOptimize(bridge_state->find_domain_object_internal(key.first, key.second));
    }
  }
  state.counters["objects"] = static_cast<double>(keys.size());
}

// The same lookups by the plain scan the index replaces.
void BM_LookupEveryObjectByScan(benchmark::State& state) {
  const auto bridge_state = LargeBridgeModel::state(size_of(state));
  const auto& objects = bridge_state->get_domain_objects_internal();
  for (auto _ : state) {
    for (const IDomainObject* object : objects) {
      benchmark::DoNotOptimize(
          BridgeStateUtil::get_domain_object(object->get_identifier(), object->get_type(), objects));
    }
  }
  state.counters["objects"] = static_cast<double>(objects.size());
}

// A rules poll that no longer lists every tenth rule: the removal pass finds
// and removes them. The removed rules are put back untimed.
void BM_RemovalPass(benchmark::State& state) {
  const LargeBridgeSize size = size_of(state);
  const auto bridge_state = LargeBridgeModel::state(size);
  const LargeBridgeModel::Objects rules = LargeBridgeModel::rules(size);
  zubsdk_lib::Vector<IDomainObject*> polled;
  zubsdk_lib::Vector<IDomainObject*> missing;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    (i % 10 == 0 ? missing : polled).push_back(rules[i]);
  }
  for (auto _ : state) {
    bridge_state->update(polled, BRIDGE_STATE_CACHE_TYPE_RULES, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
    state.PauseTiming();
    bridge_state->update(missing, BRIDGE_STATE_UPDATE_TYPE_ADD);
    state.ResumeTiming();
  }
  state.counters["removed"] = static_cast<double>(missing.size());
}

// Polls of the rules and the schedules that change nothing, as most
// heartbeats are: the removal pass finds nothing, every object is looked up
// and compared.
void BM_SteadyMerge(benchmark::State& state) {
  const LargeBridgeSize size = size_of(state);
  const auto bridge_state = LargeBridgeModel::state(size);
  const LargeBridgeModel::Objects rules = LargeBridgeModel::rules(size);
  const LargeBridgeModel::Objects schedules = LargeBridgeModel::schedules(size);
  for (auto _ : state) {
    bridge_state->update(rules, BRIDGE_STATE_CACHE_TYPE_RULES, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
    bridge_state->update(schedules, BRIDGE_STATE_CACHE_TYPE_SCHEDULES_AND_TIMERS, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  }
  state.counters["merged"] = static_cast<double>(rules.size() + schedules.size());
}

}  // namespace

BENCHMARK(BM_ParseLargeBridgeText)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupEveryObject)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupEveryObjectByScan)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemovalPass)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyMerge)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
