// Cost of the queue optimiser on a backlog of pending light-state updates,
// 10% of them superseded by a later update of the same light:
// - one pass over the whole list (three passes of the optimiser), against
//   copying the list as the baseline, at 1,000 and 4,000 items;
// - draining that backlog item by item (an optimiser call before each take,
//   as the executor does), against draining it without optimiser calls, and
//   against running the passes before every take (no skipping).
#include <benchmark/benchmark.h>

#include <string>

#include "src/queue/optimizer/QueueOptimizer.h"
#include "test_support/queue/QueueItemSamples.h"

namespace {

using zubsdk::QueueItemList;
using zubsdk::QueueOptimizer;

// n updates of 0.9 n lights: the first 0.1 n lights are updated twice, the
// older update first.
QueueItemList backlog(int n) {
  QueueItemList list;
  const int twice = n / 10;
  for (int i = 0; i < n; ++i) {
    const int light = i < twice ? i : i - twice;
    list.push_back(zub_test::make_light_update(std::to_string(light), {"bri", "on"}));
  }
  return list;
}

void BM_CopyList(benchmark::State& state) {
  const QueueItemList list = backlog(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QueueItemList copy = list;
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CopyList)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_CopyAndOptimizeOnce(benchmark::State& state) {
  const QueueItemList list = backlog(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QueueItemList copy = list;
    QueueOptimizer optimizer;
    QueueItemList superseded = optimizer.optimize(copy);
    if (superseded.size() != list.size() / 10) state.SkipWithError("wrong number superseded");
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CopyAndOptimizeOnce)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

enum class Drain { WITHOUT_OPTIMIZER, OPTIMIZER, EVERY_PASS };

void drain(benchmark::State& state, Drain mode) {
  const QueueItemList list = backlog(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QueueItemList pending = list;
    QueueOptimizer optimizer;
    while (!pending.empty()) {
      if (mode == Drain::OPTIMIZER) {
        benchmark::DoNotOptimize(optimizer.optimize(pending));
      } else if (mode == Drain::EVERY_PASS) {
        QueueItemList superseded;
        for (const auto type : {zubsdk::QUEUE_ITEM_OPTIMIZER_TYPE_LIGHT_STATE_IN_GROUP,
                                zubsdk::QUEUE_ITEM_OPTIMIZER_TYPE_LIGHT_STATE_IN_LIGHT,
                                zubsdk::QUEUE_ITEM_OPTIMIZER_TYPE_RESOURCE}) {
          if (pending.size() >= 2) optimizer.optimize_internal(type, pending, &superseded);
        }
      }
      pending.erase(pending.begin());
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DrainWithoutOptimizer(benchmark::State& state) { drain(state, Drain::WITHOUT_OPTIMIZER); }
void BM_DrainWithOptimizer(benchmark::State& state) { drain(state, Drain::OPTIMIZER); }
void BM_DrainWithEveryPass(benchmark::State& state) { drain(state, Drain::EVERY_PASS); }
BENCHMARK(BM_DrainWithoutOptimizer)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrainWithOptimizer)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrainWithEveryPass)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
