// Every poll of a bridge compares each sensor it reads with the stored one
// and merges what changed, so equals and the merges run once per sensor per
// poll. 200 sensors, 20 of each family, with state and configuration filled,
// against changed twins; the baseline is cloning the same sensors, the cost
// of one deep copy that every getter of the bridge state pays too.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "test_support/domain/ModelSamples.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;

constexpr int PER_FAMILY = 20;

template <typename S>
std::function<std::unique_ptr<Sensor>(int)> maker(std::unique_ptr<S> (*make)(int)) {
  return [make](int variant) { return std::unique_ptr<Sensor>(make(variant).release()); };
}

const std::vector<std::function<std::unique_ptr<Sensor>(int)>>& families() {
  static const std::vector<std::function<std::unique_ptr<Sensor>(int)>> makers = {
      maker(&ModelSamples::daylight_sensor),       maker(&ModelSamples::humidity_sensor),
      maker(&ModelSamples::light_level_sensor),    maker(&ModelSamples::temperature_sensor),
      maker(&ModelSamples::switch_sensor),         maker(&ModelSamples::generic_flag_sensor),
      maker(&ModelSamples::generic_status_sensor), maker(&ModelSamples::open_close_sensor),
      maker(&ModelSamples::presence_sensor),       maker(&ModelSamples::geofence_sensor),
  };
  return makers;
}

// A copy of sample variant whose state and configuration come from variant
// + shift, as a poll that saw them change would read it.
std::unique_ptr<Sensor> changed_twin(const std::function<std::unique_ptr<Sensor>(int)>& make, int variant, int shift) {
  std::unique_ptr<Sensor> twin = make(variant);
  const std::unique_ptr<Sensor> changed = make(variant + shift);
  twin->update_state_internal(changed->get_state());
  twin->update_configuration_internal(changed->get_configuration());
  return twin;
}

struct Sensors {
  std::vector<std::unique_ptr<Sensor>> stored;
  std::vector<std::unique_ptr<Sensor>> twins[2];  // merged in turn, so every merge is a change

  Sensors() {
    for (const auto& make : families()) {
      for (int i = 0; i < PER_FAMILY; ++i) {
        stored.push_back(make(i));
        twins[0].push_back(changed_twin(make, i, 1));
        twins[1].push_back(changed_twin(make, i, 2));
      }
    }
  }
};

void BM_SensorEqualsAndMerge(benchmark::State& state) {
  Sensors sensors;
  int turn = 0;
  for (auto _ : state) {
    const auto& twins = sensors.twins[turn];
    turn ^= 1;
    int changed = 0;
    for (std::size_t i = 0; i < sensors.stored.size(); ++i) {
      Sensor& sensor = *sensors.stored[i];
      const Sensor& twin = *twins[i];
      if (!sensor.equals(twin)) {
        ++changed;
        sensor.update_internal(&twin);
        sensor.update_state_internal(twin.get_state());
        sensor.update_configuration_internal(twin.get_configuration());
      }
    }
    benchmark::DoNotOptimize(changed);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sensors.stored.size()));
}
BENCHMARK(BM_SensorEqualsAndMerge)->Unit(benchmark::kMicrosecond);

void BM_SensorCloneBaseline(benchmark::State& state) {
  Sensors sensors;
  for (auto _ : state) {
    for (const auto& sensor : sensors.stored) {
      const std::unique_ptr<Sensor> copy(sensor->clone());
      benchmark::DoNotOptimize(copy.get());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sensors.stored.size()));
}
BENCHMARK(BM_SensorCloneBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
