// The queue's rate-limit rows of QueueRateBench against a fake bridge
// served over real HTTP on loopback (its own executable: the process has
// one HTTP transport).
#include <benchmark/benchmark.h>

#include <string>

#include "QueueRateHarness.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "test_support/bridge/FakeBridge.h"

namespace {

using zub_bench::MessageKind;

constexpr int TARGETS = 200;  // more lights and groups than any row addresses
constexpr char USER[] = "bench-user-2f9c";

// Everything is set up on the first call and kept by pointer until the process ends. The bridge is
// started before its address is read for the options, and the user name registered with it is the
// one the options carry.
const zub_bench::Transport& fake_bridge() {
  static const zub_bench::Transport* transport = [] {
    auto* bridge = new zub_test::FakeBridge();
    bridge->start();
    bridge->add_user(USER);
    for (int i = 1; i <= TARGETS; ++i) {
      for (const MessageKind kind : {MessageKind::UNICAST, MessageKind::GROUP}) {
        const std::string path = zub_bench::path_for(kind, std::to_string(i));
        // The answer repeats the request's path: a PUT to /lights/7/state gets
        // [{"success":{"/lights/7/state/on":true}}].
        bridge->set_canned_answer("PUT", path, R"([{"success":{")" + path + R"(/on":true}}])");
      }
    }
    auto* options = new zubsdk::LocalBridgeConnectionOptions(bridge->get_ip_address().c_str(), "bench", "device");
    options->set_user_name(USER);
    return new zub_bench::Transport{options};
  }();
  return *transport;
}

// The items use the ids 1 to 100, each of which needs a canned answer, so a larger count here must
// stay within TARGETS.
void BM_QueueSaturationUnicastFakeBridge(benchmark::State& state) {
  zub_bench::run_saturation(state, fake_bridge(), zub_bench::clip_request_items(), MessageKind::UNICAST, 100);
}
void BM_QueueSaturationGroupFakeBridge(benchmark::State& state) {
  zub_bench::run_saturation(state, fake_bridge(), zub_bench::clip_request_items(), MessageKind::GROUP, 27);
}
// A longer duration means more ids for each kind, and these too must stay within TARGETS.
void BM_QueueLoad80PercentFakeBridge(benchmark::State& state) {
  zub_bench::run_load(state, fake_bridge(), zub_bench::clip_request_items(), std::chrono::seconds(10));
}

BENCHMARK(BM_QueueSaturationUnicastFakeBridge)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_QueueSaturationGroupFakeBridge)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_QueueLoad80PercentFakeBridge)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
