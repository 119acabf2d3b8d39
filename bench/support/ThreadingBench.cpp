#include <benchmark/benchmark.h>

#include <cstdint>
#include <future>
#include <vector>

#include "support/scheduler/Scheduler.h"
#include "support/threading/ThreadPool.h"

namespace {

// One task queued and its result awaited: queueing, waking a worker and the
// hand-back through the future.
void BM_ThreadPoolAddTaskRoundTrip(benchmark::State& state) {
  zubsdk_lib::ThreadPool pool(static_cast<std::uint32_t>(state.range(0)), false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(pool.add_task([] { return 1; }).get());
  }
}
BENCHMARK(BM_ThreadPoolAddTaskRoundTrip)->Arg(1)->Arg(4)->UseRealTime();

// 1000 tasks queued before any result is awaited.
void BM_ThreadPoolAddTaskBatch(benchmark::State& state) {
  zubsdk_lib::ThreadPool pool(4, false);
  std::vector<std::future<int>> futures;
  futures.reserve(1000);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      futures.push_back(pool.add_task([] { return 1; }));
    }
    for (auto& future : futures) {
      benchmark::DoNotOptimize(future.get());
    }
    futures.clear();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThreadPoolAddTaskBatch)->UseRealTime();

// Drives ticks by hand, without the timer thread.
class ManualScheduler : public zubsdk_lib::Scheduler {
 public:
  ManualScheduler() : zubsdk_lib::Scheduler(1000) {}
  void tick() { thread_timer_task(); }
};

// A tick over 1000 entries: range(0) of them are due (recurring, interval 0,
// so due again on every tick), the rest are walked but not due.
void BM_SchedulerTick1000Entries(benchmark::State& state) {
  const auto due = static_cast<std::int32_t>(state.range(0));
  ManualScheduler scheduler;
  std::int64_t calls = 0;
  for (std::int32_t id = 0; id < 1000; ++id) {
    const std::uint32_t interval = id < due ? 0 : 3600000;
    scheduler.add_task(zubsdk_lib::SchedulerTask(id, interval, [&calls] { ++calls; }), id < due ? 0 : INT64_MAX);
  }
  for (auto _ : state) {
    scheduler.tick();
  }
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_SchedulerTick1000Entries)->Arg(0)->Arg(10)->Arg(1000);

}  // namespace
