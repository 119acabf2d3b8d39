// The CPU cost of one light-state update end to end: the update item is
// prepared (its body serialized) and executed as an executor runs it, over a
// bridge connection whose transport is the scripted TestHttpClient (no
// packet is sent; the answer is delivered on a thread of its own), its
// answer parsed and the light's state written into a real bridge state.
// Baseline in the same run: writing the same request body from a JSON tree
// and parsing the same answer text, the least any update must do.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/queue/queueitem/UpdateDeviceStateQueueItem.h"
#include "support/json/JSONNode.h"
#include "support/json/JSONWorker.h"
#include "support/json/JSONWriter.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/http/TestHttpClient.h"

namespace {

using namespace zubsdk;

constexpr char BODY[] = R"({"on":true,"bri":200,"hue":1000,"sat":120,"transitiontime":4})";
constexpr char ANSWER[] =
    R"([{"success":{"/lights/1/state/on":true}},{"success":{"/lights/1/state/bri":200}},)"
    R"({"success":{"/lights/1/state/hue":1000}},{"success":{"/lights/1/state/sat":120}},)"
    R"({"success":{"/lights/1/state/transitiontime":4}}])";
// The transport keeps a record of every request: forget them now and then.
constexpr int RESET_EVERY = 1000;

std::unique_ptr<LightState> sample_state() {
  auto state = std::make_unique<LightState>();
  const clip::Boolean on(true);
  const clip::Integer brightness(200);
  const clip::Integer hue(1000);
  const clip::Integer saturation(120);
  const clip::Integer transition(4);
  state->set_on(&on)->set_brightness(&brightness)->set_hue(&hue)->set_saturation(&saturation);
  state->set_transition_time(&transition);
  return state;
}

void script(zub_test::TestHttpClient& client) {
  client.reset();
  client.set_default_answer(zub_test::TestHttpAnswer::ok(200, ANSWER));
}

void BM_LightStateUpdateThroughItem(benchmark::State& run) {
  zub_test::TestHttpClient& client = zub_test::TestHttpClient::install();
  script(client);
  LocalBridgeConnectionOptions options("127.0.0.1", "app", "device");
  options.set_user_name("bench-user-7d2e");
  zub_test::TestBridgeConnection connection(&options);
  connection.go_to_state(IBridgeConnection::AUTHENTICATED);
  BridgeState bridge_state;
  zub_test::RecordingBridge bridge;
  bridge.set_bridge_state(&bridge_state);
  bridge.set_best_bridge_connection(&connection);
  const clip::String identifier("1");
  LightState stored_before;
  const clip::Integer dim(1);
  stored_before.set_brightness(&dim);
  const LightPoint light(&identifier, nullptr, &stored_before, nullptr, nullptr);
  bridge_state.update(&light, BRIDGE_STATE_UPDATE_TYPE_ADD);
  const std::unique_ptr<LightState> state = sample_state();
  state->set_parent(const_cast<LightPoint*>(&light));

  int count = 0;
  for (auto _ : run) {
    auto item = std::make_shared<UpdateDeviceStateQueueItem>(state.get(), BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    item->set_cache_type(QUEUE_CACHE_TYPE_AFTER_EXECUTION, false);
    item->prepare(&bridge, nullptr, BRIDGE_CONNECTION_TYPE_LOCAL);
    const QueueItemExecutionResult result = item->execute();
    if (result.code != RETURN_CODE_SUCCESS) {
      run.SkipWithError("update failed");
      break;
    }
    if (++count % RESET_EVERY == 0) {
      run.PauseTiming();
      script(client);
      run.ResumeTiming();
    }
  }
  const std::unique_ptr<IDevice> stored = bridge_state.get_device(DOMAIN_TYPE_LIGHT, &identifier);
  const auto* stored_state = stored != nullptr ? dynamic_cast<const LightState*>(stored->get_state()) : nullptr;
  if (stored_state == nullptr || stored_state->get_brightness() == nullptr ||
      stored_state->get_brightness()->get() != 200) {
    run.SkipWithError("the bridge state did not take the update");
  }
  bridge.set_best_bridge_connection(nullptr);
  bridge.set_bridge_state(nullptr);
}
// CPU of every thread (the transport's delivery threads included), and of the
// calling thread alone: serializing, parsing and the model update run there.
BENCHMARK(BM_LightStateUpdateThroughItem)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_LightStateUpdateThroughItem)->UseRealTime();

void BM_LightStateUpdateRawJson(benchmark::State& run) {
  const std::unique_ptr<zubsdk_lib::JSONNode> body = zubsdk_lib::JSONWorker::parse(BODY);
  for (auto _ : run) {
    std::string text = zubsdk_lib::JSONWriter::write(*body);
    benchmark::DoNotOptimize(text);
    std::unique_ptr<zubsdk_lib::JSONNode> answer = zubsdk_lib::JSONWorker::parse(ANSWER);
    benchmark::DoNotOptimize(answer);
  }
}
BENCHMARK(BM_LightStateUpdateRawJson)->UseRealTime();

}  // namespace
