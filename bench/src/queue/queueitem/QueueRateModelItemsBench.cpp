// The queue's rate-limit rows (QueueRateHarness.h: saturation of unicast
// and group messages, and the 80% load against its baseline without
// limits, with the same limits and checks) run with the model's own items:
// UpdateDeviceStateQueueItem for a light's state and
// ApplyGroupStateQueueItem for a group's action, each serializing its state,
// parsing the answer and writing the bridge state. Answers are scripted and
// come back at once (no network).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../InstantAnswersTransport.h"
#include "../QueueRateHarness.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/Group.h"
#include "src/queue/queueitem/ApplyGroupStateQueueItem.h"
#include "src/queue/queueitem/UpdateDeviceStateQueueItem.h"

namespace {

using zub_bench::MessageKind;


// One attribute, so one message of its kind per item.
std::unique_ptr<zubsdk::LightState> switch_on() {
  auto state = std::make_unique<zubsdk::LightState>();
  const zubsdk::clip::Boolean on(true);
  state->set_on(&on);
  return state;
}

zub_bench::ItemFactory model_items() {
  return [](MessageKind kind, const std::string& id, zubsdk::IBridgeResponseCallback* callback) {
    const zubsdk::clip::String identifier(id.c_str());
    const std::unique_ptr<zubsdk::LightState> state = switch_on();
    std::shared_ptr<zubsdk::IQueueItem> item;
    if (kind == MessageKind::UNICAST) {
      zubsdk::LightPoint light(&identifier, nullptr, nullptr, nullptr, nullptr);
      state->set_parent(&light);
      item = std::make_shared<zubsdk::UpdateDeviceStateQueueItem>(state.get(), zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL,
                                                                  callback);
    } else {
      zubsdk::Group group(&identifier);
      state->set_parent(&group);
      item = std::make_shared<zubsdk::ApplyGroupStateQueueItem>(state.get(), zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL,
                                                                callback);
    }
    return item;
  };
}

void BM_QueueSaturationUnicastModelItems(benchmark::State& state) {
  zub_bench::run_saturation(state, zub_bench::instant_answers(), model_items(), MessageKind::UNICAST, 100);
}
void BM_QueueSaturationGroupModelItems(benchmark::State& state) {
  zub_bench::run_saturation(state, zub_bench::instant_answers(), model_items(), MessageKind::GROUP, 27);
}
void BM_QueueLoad80PercentModelItems(benchmark::State& state) {
  zub_bench::run_load(state, zub_bench::instant_answers(), model_items(), std::chrono::seconds(10));
}

BENCHMARK(BM_QueueSaturationUnicastModelItems)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_QueueSaturationGroupModelItems)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_QueueLoad80PercentModelItems)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
