// One heartbeat poll of the lights merged into a bridge state
// (BridgeState::update with a lights answer, REPLACE), group 0's upkeep
// included, at 1,000, 10,000 and 100,000 lights, in both directions:
// - growing and steady (BM_LightsPoll): the state holds the lights from a
//   first load; the timed polls alternate two answers that differ in the
//   state of every hundredth light, so each poll changes 1% of the lights
//   and looks every light up in group 0;
// - shrinking (BM_LightsShrink): the bridge goes back to every tenth of its
//   lights, so one poll removes nine lights in ten, scattered through the
//   list, each from group 0 and from the state's list. A fresh state with
//   every light is loaded before each timed poll, outside the timing.
// Each answer is built once per size, outside the timed loop.
//
// "per_light" is the CPU time of one poll divided by the lights it looks at
// (growing: every light; shrinking: every light removed), in seconds. The run
// ends with the per-light cost at each size and its ratio to the cost at
// 1,000 lights, the same-run baseline: the cost per light should be flat, a
// ratio near 1 at 100,000 lights, in both directions.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "test_support/domain/ModelSamples.h"

namespace {

using namespace zubsdk;

constexpr int LIGHTS_POLL_BASELINE = 1000;
const int LIGHTS_POLL_SIZES[] = {LIGHTS_POLL_BASELINE, 10000, 100000};

// The two answers of one size and the state that has taken the first.
struct LightsPollInput {
  zubsdk_lib::UniqueVectorPtr<IDomainObject> owned;
  BridgeState::ObjectList answers[2];
  BridgeState state;
};

LightsPollInput& lights_poll_input(int lights) {
  static std::map<int, std::unique_ptr<LightsPollInput>> inputs;
  std::unique_ptr<LightsPollInput>& input = inputs[lights];
  if (input != nullptr) {
    return *input;
  }
  input = std::make_unique<LightsPollInput>();
  for (int answer = 0; answer < 2; ++answer) {
    for (int i = 1; i <= lights; ++i) {
      std::unique_ptr<LightPoint> light = zub_test::ModelSamples::light_point(i);
      if (answer == 1 && i % 100 == 0) {
        light->set_state(zub_test::ModelSamples::light_state(i + 1).get());
      }
      input->answers[answer].push_back(light.get());
      input->owned.push_back(light.release());
    }
  }
  input->state.update(input->answers[0], BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  return *input;
}

// The answer that keeps every tenth light of the first answer (the same
// objects), with the number of lights it drops.
struct LightsShrinkInput {
  BridgeState::ObjectList kept;
  int removed = 0;
};

LightsShrinkInput& lights_shrink_input(int lights) {
  static std::map<int, std::unique_ptr<LightsShrinkInput>> inputs;
  std::unique_ptr<LightsShrinkInput>& input = inputs[lights];
  if (input != nullptr) {
    return *input;
  }
  input = std::make_unique<LightsShrinkInput>();
  const BridgeState::ObjectList& all = lights_poll_input(lights).answers[0];
  for (std::size_t i = 0; i < all.size(); ++i) {
    if ((i + 1) % 10 == 0) {
      input->kept.push_back(all[i]);
    } else {
      ++input->removed;
    }
  }
  return *input;
}

void BM_LightsShrink(benchmark::State& state) {
  const int lights = static_cast<int>(state.range(0));
  LightsPollInput& full = lights_poll_input(lights);
  LightsShrinkInput& input = lights_shrink_input(lights);
  for (auto _ : state) {
    state.PauseTiming();
    auto shrinking = std::make_unique<BridgeState>();
    shrinking->update(full.answers[0], BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
    state.ResumeTiming();
    shrinking->update(input.kept, BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
    state.PauseTiming();
    shrinking.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * input.removed);
  state.counters["per_light"] =
      benchmark::Counter(input.removed, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LightsPoll(benchmark::State& state) {
  const int lights = static_cast<int>(state.range(0));
  LightsPollInput& input = lights_poll_input(lights);
  std::size_t turn = 1;
  for (auto _ : state) {
    input.state.update(input.answers[turn], BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS,
                       BRIDGE_STATE_UPDATE_TYPE_REPLACE);
    turn ^= 1u;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * lights);
  state.counters["per_light"] =
      benchmark::Counter(lights, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The console table, then the per-light cost of each size (median of the
// repetitions) and its ratio to the cost at 1,000 lights.
class LightsPollRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto per_light = run.counters.find("per_light");
      if (run.error_occurred || per_light == run.counters.end()) {
        continue;
      }
      const std::string key = run.run_name.function_name + "/" + run.run_name.args;
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") {
          _medians[key] = per_light->second.value;
        }
      } else {
        _last[key] = per_light->second.value;
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const bool medians = !_medians.empty();
    const std::map<std::string, double>& costs = medians ? _medians : _last;
    const struct {
      const char* function;
      const char* what;
    } directions[] = {{"BM_LightsPoll", "poll"}, {"BM_LightsShrink", "shrinking poll (per light removed)"}};
    for (const auto& direction : directions) {
      const std::string prefix = std::string(direction.function) + "/lights:";
      const auto baseline = costs.find(prefix + std::to_string(LIGHTS_POLL_BASELINE));
      for (int lights : LIGHTS_POLL_SIZES) {
        const auto cost = costs.find(prefix + std::to_string(lights));
        if (cost == costs.end()) {
          continue;
        }
        std::printf("per-light %s cost at %d lights%s: %.1f ns\n", direction.what, lights,
                    medians ? " (median)" : "", cost->second * 1e9);
        if (lights != LIGHTS_POLL_BASELINE && baseline != costs.end() && baseline->second > 0) {
          std::printf("ratio per-light %s cost, %d / %d lights: %.2f\n", direction.what, lights,
                      LIGHTS_POLL_BASELINE, cost->second / baseline->second);
        }
      }
    }
  }

 private:
  // Seconds per light by the run's function and arguments
  // ("BM_LightsPoll/lights:N"): of the last run, and the median over
  // repetitions.
  std::map<std::string, double> _last;
  std::map<std::string, double> _medians;
};

}  // namespace

// The largest size runs a fixed few polls: each is a hundred times the
// smallest's work.
BENCHMARK(BM_LightsPoll)->ArgName("lights")->Arg(1000)->Arg(10000)->Repetitions(3)->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LightsPoll)->ArgName("lights")->Arg(100000)->Iterations(4)->Repetitions(3)->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
// Each shrinking poll needs a fresh state of every light (loaded untimed),
// so every size runs a fixed few.
BENCHMARK(BM_LightsShrink)->ArgName("lights")->Arg(1000)->Arg(10000)->Iterations(20)->Repetitions(3)
    ->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LightsShrink)->ArgName("lights")->Arg(100000)->Iterations(2)->Repetitions(3)
    ->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  LightsPollRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
