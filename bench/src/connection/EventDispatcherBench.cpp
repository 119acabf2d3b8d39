// 10,000 connection events to a listener that returns at once: delivered
// through the EventDispatcher, against calling the listener directly and
// against starting and joining a bare thread per event (what the dispatcher
// did once per event before it reused its workers). Counters: events per
// second, and the 99th percentile of the delay from dispatch to the start of
// the listener call; the burst form queues all 10,000 at once, so its delay
// includes the wait behind earlier events, the paced form does not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "src/connection/EventDispatcher.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t EVENTS = 10000;

// Notes when each call started; calls of one listener start in order.
class StampingListener : public zubsdk::IBridgeConnectionCallback {
 public:
  std::vector<Clock::time_point> started = std::vector<Clock::time_point>(EVENTS);

  void on_connection_event(zubsdk::IBridgeConnection*, zubsdk::ConnectionEvent) override {
    const Clock::time_point now = Clock::now();
    std::lock_guard<std::mutex> lock(_mutex);
    started[_count++] = now;
    _all_started.notify_all();
  }
  void on_connection_error(zubsdk::IBridgeConnection*, zubsdk_lib::UniqueVectorPtr<const zubsdk::Error>) override {}

  void wait_for_all() { wait_for(EVENTS); }
  void wait_for(std::size_t count) {
    std::unique_lock<std::mutex> lock(_mutex);
    _all_started.wait(lock, [&] { return _count >= count; });
  }
  void reset() {
    std::lock_guard<std::mutex> lock(_mutex);
    _count = 0;
  }

 private:
  std::mutex _mutex;  // guards _count and started
  std::condition_variable _all_started;
  std::size_t _count = 0;
};

void report(benchmark::State& state, const std::vector<Clock::time_point>& sent,
            const std::vector<Clock::time_point>& started) {
  std::vector<double> delays(EVENTS);
  for (std::size_t i = 0; i < EVENTS; ++i) {
    delays[i] = std::chrono::duration<double, std::micro>(started[i] - sent[i]).count();
  }
  const std::size_t p99 = EVENTS * 99 / 100;
  std::nth_element(delays.begin(), delays.begin() + static_cast<std::ptrdiff_t>(p99), delays.end());
  state.counters["p99_delay_us"] = delays[p99];
  state.counters["events_per_s"] = benchmark::Counter(static_cast<double>(EVENTS), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_EventDispatcher(benchmark::State& state) {
  StampingListener listener;
  std::vector<Clock::time_point> sent(EVENTS);
  for (auto _ : state) {
    listener.reset();
    zubsdk::EventDispatcher dispatcher(1000);
    for (std::size_t i = 0; i < EVENTS; ++i) {
      sent[i] = Clock::now();
      dispatcher.dispatch_connection_event(nullptr, &listener, zubsdk::CONNECTION_EVENT_CONNECTED);
    }
    listener.wait_for_all();
  }
  report(state, sent, listener.started);
}
BENCHMARK(BM_EventDispatcher)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// One event at a time: each is dispatched once the one before has started,
// so the delay is the hand-over alone, without queueing behind a burst.
void BM_EventDispatcherPaced(benchmark::State& state) {
  StampingListener listener;
  std::vector<Clock::time_point> sent(EVENTS);
  for (auto _ : state) {
    listener.reset();
    zubsdk::EventDispatcher dispatcher(1000);
    for (std::size_t i = 0; i < EVENTS; ++i) {
      sent[i] = Clock::now();
      dispatcher.dispatch_connection_event(nullptr, &listener, zubsdk::CONNECTION_EVENT_CONNECTED);
      listener.wait_for(i + 1);
    }
  }
  report(state, sent, listener.started);
}
BENCHMARK(BM_EventDispatcherPaced)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_DirectCall(benchmark::State& state) {
  StampingListener listener;
  std::vector<Clock::time_point> sent(EVENTS);
  for (auto _ : state) {
    listener.reset();
    for (std::size_t i = 0; i < EVENTS; ++i) {
      sent[i] = Clock::now();
      listener.on_connection_event(nullptr, zubsdk::CONNECTION_EVENT_CONNECTED);
    }
  }
  report(state, sent, listener.started);
}
BENCHMARK(BM_DirectCall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ThreadStartAndJoinPerEvent(benchmark::State& state) {
  StampingListener listener;
  std::vector<Clock::time_point> sent(EVENTS);
  for (auto _ : state) {
    listener.reset();
    for (std::size_t i = 0; i < EVENTS; ++i) {
      sent[i] = Clock::now();
      std::thread worker([&listener] { listener.on_connection_event(nullptr, zubsdk::CONNECTION_EVENT_CONNECTED); });
      worker.join();
    }
  }
  report(state, sent, listener.started);
}
BENCHMARK(BM_ThreadStartAndJoinPerEvent)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
