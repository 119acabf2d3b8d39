// Resolving the commands and conditions of a large bridge's rules and
// schedules against its state. Arguments: state factor, rule factor. The
// cost should grow with the rules (linear) and stay flat as the state grows
// (the lookups use the state's index). Baseline in the same run: parsing the
// text of those rules.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/ClipCondition.h"
#include "src/domain/object/ClipDomainObjectResolver.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/object/resource/Schedule.h"
#include "support/json/JSONWorker.h"
#include "support/json/JSONWriter.h"
#include "test_support/domain/LargeBridgeModel.h"
#include "test_support/domain/LargeBridgeText.h"

namespace {

using namespace zubsdk;
using zub_test::LargeBridgeModel;
using zub_test::LargeBridgeSize;
using zub_test::LargeBridgeText;

void BM_ParseRulesText(benchmark::State& state) {
  const std::string text =
      zubsdk_lib::JSONWriter::write(LargeBridgeText::rules(LargeBridgeSize::scaled(static_cast<int>(state.range(1)))));
  for (auto _ : state) {
    benchmark::DoNotOptimize(zubsdk_lib::JSONWorker::parse(text));
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ResolveRulesAndSchedules(benchmark::State& state) {
  const auto bridge_state = LargeBridgeModel::state(LargeBridgeSize::scaled(static_cast<int>(state.range(0))));
  const LargeBridgeSize rule_size = LargeBridgeSize::scaled(static_cast<int>(state.range(1)));
  LargeBridgeModel::Objects rules = LargeBridgeModel::rules(rule_size);
  LargeBridgeModel::Objects schedules = LargeBridgeModel::schedules(rule_size);
  std::vector<ClipAction*> actions;
  std::vector<ClipCondition*> conditions;
  for (IDomainObject* object : rules) {
    auto* rule = dynamic_cast<Rule*>(object);
    if (rule == nullptr) continue;
    if (rule->get_actions() != nullptr) {
      for (ClipAction* action : rule->get_actions()->elements()) actions.push_back(action);
    }
    if (rule->get_conditions() != nullptr) {
      for (ClipCondition* condition : rule->get_conditions()->elements()) conditions.push_back(condition);
    }
  }
  for (IDomainObject* object : schedules) {
    auto* schedule = dynamic_cast<Schedule*>(object);
    if (schedule != nullptr && schedule->get_clip_action() != nullptr) {
      actions.push_back(const_cast<ClipAction*>(schedule->get_clip_action()));
    }
  }
  for (auto _ : state) {
    for (ClipAction* action : actions) ClipDomainObjectResolver::resolve_domain_objects(action, bridge_state.get());
    for (ClipCondition* condition : conditions) {
      ClipDomainObjectResolver::resolve_domain_objects(condition, bridge_state.get());
    }
  }
  state.counters["actions"] = static_cast<double>(actions.size());
  state.counters["conditions"] = static_cast<double>(conditions.size());
}

// {state factor, rule factor}.
void Sizes(benchmark::internal::Benchmark* bench) {
  bench->Args({1, 1})->Args({4, 1})->Args({1, 4})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ParseRulesText)->Apply(Sizes);
BENCHMARK(BM_ResolveRulesAndSchedules)->Apply(Sizes);

}  // namespace

