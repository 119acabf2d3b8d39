// One heartbeat poll of the lights merged into a bridge state
// (BridgeState::update with a lights answer, REPLACE), group 0's completion
// included, at 1,000, 10,000 and 100,000 lights. The state holds the lights
// from a first load; the timed polls alternate two answers that differ in
// the state of every hundredth light, so each poll changes 1% of the lights
// and looks every light up in group 0. Each answer and the state are built
// once per size, outside the timed loop.
//
// "per_light" is the CPU time of one poll divided by the lights (seconds).
// The run ends with the per-light cost at each size and its ratio to the
// cost at 1,000 lights, the same-run baseline: the cost per light should be
// flat, a ratio near 1 at 100,000 lights.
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
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") {
          _medians[run.run_name.args] = per_light->second.value;
        }
      } else {
        _last[run.run_name.args] = per_light->second.value;
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const bool medians = !_medians.empty();
    const std::map<std::string, double>& costs = medians ? _medians : _last;
    const auto baseline = costs.find("lights:" + std::to_string(LIGHTS_POLL_BASELINE));
    for (int lights : LIGHTS_POLL_SIZES) {
      const auto cost = costs.find("lights:" + std::to_string(lights));
      if (cost == costs.end()) {
        continue;
      }
      std::printf("per-light poll cost at %d lights%s: %.1f ns\n", lights, medians ? " (median)" : "",
                  cost->second * 1e9);
      if (lights != LIGHTS_POLL_BASELINE && baseline != costs.end() && baseline->second > 0) {
        std::printf("ratio per-light poll cost, %d / %d lights: %.2f\n", lights, LIGHTS_POLL_BASELINE,
                    cost->second / baseline->second);
      }
    }
  }

 private:
  // Seconds per light by the run's arguments ("lights:N"): of the last run,
  // and the median over repetitions.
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
