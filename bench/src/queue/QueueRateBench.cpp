// The queue's rate limits on its LOCAL executor, over scripted answers that
// come back at once (no network): saturation of unicast and group
// messages, and the 80% load against its baseline without limits (see
// QueueRateHarness.h for what is measured and checked).
#include <benchmark/benchmark.h>

#include "QueueRateHarness.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "test_support/http/TestHttpClient.h"

namespace {

using zub_bench::MessageKind;

const zub_bench::Transport& instant_answers() {
  static const zub_bench::Transport* transport = [] {
    zub_test::TestHttpClient& client = zub_test::TestHttpClient::install();
    client.set_default_answer(zub_test::TestHttpAnswer::ok(200, R"([{"success":{"/lights/1/state/on":true}}])"));
    auto* options = new zubsdk::LocalBridgeConnectionOptions("127.0.0.1", "bench", "device");
    options->set_user_name("bench-user-6e2a");
    return new zub_bench::Transport{options};
  }();
  return *transport;
}

void BM_QueueSaturationUnicast(benchmark::State& state) {
  zub_bench::run_saturation(state, instant_answers(), zub_bench::clip_request_items(), MessageKind::UNICAST, 100);
}
void BM_QueueSaturationGroup(benchmark::State& state) {
  zub_bench::run_saturation(state, instant_answers(), zub_bench::clip_request_items(), MessageKind::GROUP, 27);
}
void BM_QueueLoad80Percent(benchmark::State& state) {
  zub_bench::run_load(state, instant_answers(), zub_bench::clip_request_items(), std::chrono::seconds(10));
}

BENCHMARK(BM_QueueSaturationUnicast)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_QueueSaturationGroup)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_QueueLoad80Percent)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
