// The queue's rate limits on its LOCAL executor, over scripted answers that
// come back at once (no network): saturation of unicast and group
// messages, and the 80% load against its baseline without limits (see
// QueueRateHarness.h for what is measured and checked).
#include <benchmark/benchmark.h>

#include "InstantAnswersTransport.h"
#include "QueueRateHarness.h"

namespace {

using zub_bench::MessageKind;


void BM_QueueSaturationUnicast(benchmark::State& state) {
  zub_bench::run_saturation(state, zub_bench::instant_answers(), zub_bench::clip_request_items(), MessageKind::UNICAST, 100);
}
void BM_QueueSaturationGroup(benchmark::State& state) {
  zub_bench::run_saturation(state, zub_bench::instant_answers(), zub_bench::clip_request_items(), MessageKind::GROUP, 27);
}
void BM_QueueLoad80Percent(benchmark::State& state) {
  zub_bench::run_load(state, zub_bench::instant_answers(), zub_bench::clip_request_items(), std::chrono::seconds(10));
}

BENCHMARK(BM_QueueSaturationUnicast)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_QueueSaturationGroup)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_QueueLoad80Percent)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
