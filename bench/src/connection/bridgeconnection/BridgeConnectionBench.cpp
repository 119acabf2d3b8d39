// 2,000 GETs through a BridgeConnection against a FakeBridge on loopback,
// against the same GETs sent by a bare HttpRequestExecutor in the same run:
// the cost of the connection's request building, answer handling and state
// routing on top of the executor and the real transport. Up to 16 requests
// are in flight at once. Counters: requests per second and the 99th
// percentile of the time from sending to the answer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "support/network/http/HttpRequest.h"
#include "support/network/http/HttpRequestExecutor.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/connection/TestBridgeConnection.h"

namespace {

using Clock = std::chrono::steady_clock;
// Also the length of the per-request vectors in Window and the answer count that wait_for_all
// waits for, so each iteration must send exactly this many, with indices 0 to 1999.
constexpr int REQUESTS = 2000;
constexpr int IN_FLIGHT = 16;
constexpr char USER[] = "bench-user-4c1d";

zub_test::FakeBridge& fake_bridge() {
  // Created on first use, shared by both benchmarks and never deleted, so no destructor runs for
  // it at process exit.
  static zub_test::FakeBridge* bridge = [] {
    auto* created = new zub_test::FakeBridge();
    created->start();
    created->add_user(USER);
    created->set_canned_answer("GET", "/lights", R"({"1":{"state":{"on":true,"bri":254},"name":"Lamp"}})");
    return created;
  }();
  return *bridge;
}

// Counts answers and lets at most IN_FLIGHT requests be outstanding.
class Window {
 public:
  // Blocks the sending thread while 16 requests are outstanding; the slot it takes is given back
  // by answered(), so every acquire must be followed by a request that reports back exactly once.
  void acquire() {
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait(lock, [&] { return _outstanding < IN_FLIGHT; });
    ++_outstanding;
  }
  void answered(int index) {
    // Taken before the lock, so waiting for the mutex does not count as latency.
    const Clock::time_point now = Clock::now();
    std::lock_guard<std::mutex> lock(_mutex);
    latencies[index] = std::chrono::duration<double, std::micro>(now - sent[index]).count();
    --_outstanding;
    ++_answered;
    // One condition variable serves both waits, hence notify_all. Notifying under the lock keeps
    // wait_for_all from returning, and the Window from being destroyed, before this call is made.
    _changed.notify_all();
  }
  void wait_for_all() {
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait(lock, [&] { return _answered >= REQUESTS; });
  }

  // Written by the sender without the lock, so an entry must be set before its request goes out.
  std::vector<Clock::time_point> sent = std::vector<Clock::time_point>(REQUESTS);
  std::vector<double> latencies = std::vector<double>(REQUESTS);

 private:
  std::mutex _mutex;  // guards _outstanding, _answered and latencies
  std::condition_variable _changed;
  int _outstanding = 0;
  int _answered = 0;
};

// Ties one request to its index in the Window, which it does not own and which must outlive it.
// Errors and answers alike free the slot, so a failed request does not stall the run.
class IndexedCallback : public zubsdk::IRequestCallback {
 public:
  IndexedCallback(Window* window, int index) : _window(window), _index(index) {}
  void operator()(zubsdk_lib::UniqueVectorPtr<const zubsdk::Error>, const zubsdk_lib::IHttpResponse&) override {
    _window->answered(_index);
  }

 private:
  Window* _window;
  int _index;
};

// Takes the latencies by value because it sorts them. Each call overwrites the counters, so the
// last iteration's figures remain.
void report(benchmark::State& state, std::vector<double> latencies, double seconds) {
  std::sort(latencies.begin(), latencies.end());
  state.counters["requests_per_s"] = REQUESTS / seconds;
  // With 2,000 entries this is index 1980, leaving 19 sorted after it.
  state.counters["p99_us"] = latencies[latencies.size() * 99 / 100];
}

void BM_BridgeConnectionGets(benchmark::State& state) {
  zub_test::FakeBridge& bridge = fake_bridge();
  zubsdk::LocalBridgeConnectionOptions options(bridge.get_ip_address().c_str(), "bench", "device");
  options.set_user_name(USER);
  options.set_max_retry_count(0);
  zub_test::TestBridgeConnection connection(&options);
  for (auto _ : state) {
    Window window;
    std::vector<std::unique_ptr<IndexedCallback>> callbacks;
    std::vector<std::unique_ptr<zubsdk_lib::HttpRequest>> requests;
    // Built before the clock starts, so allocating the callbacks is not part of the measured time.
    for (int i = 0; i < REQUESTS; ++i) callbacks.push_back(std::make_unique<IndexedCallback>(&window, i));
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < REQUESTS; ++i) {
      window.acquire();
      // Stamped after acquire, so latency leaves out the wait for a free slot.
      window.sent[i] = Clock::now();
      requests.push_back(connection.do_get("/lights", callbacks[i].get()));
    }
    // Must come before the end of the iteration, since the callbacks point into this iteration's
    // Window.
    window.wait_for_all();
    report(state, window.latencies, std::chrono::duration<double>(Clock::now() - start).count());
  }
}

void BM_BareExecutorGets(benchmark::State& state) {
  zub_test::FakeBridge& bridge = fake_bridge();
  // Same user and resource as the connection benchmark, so both fetch the same canned answer.
  const std::string url = bridge.get_url(std::string("/api/") + USER + "/lights");
  zubsdk_lib::HttpRequestExecutor executor(0);
  for (auto _ : state) {
    Window window;
    std::vector<std::unique_ptr<zubsdk_lib::HttpRequest>> requests;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < REQUESTS; ++i) {
      window.acquire();
      window.sent[i] = Clock::now();
      requests.push_back(std::make_unique<zubsdk_lib::HttpRequest>(url, 8, 8, 8));
      executor.add(
          requests.back().get(), zubsdk_lib::HttpRequestExecutor::REQUEST_TYPE_GET,
          [&window, i](const zubsdk_lib::HttpRequestError&, const zubsdk_lib::IHttpResponse&,
                       std::shared_ptr<zubsdk_lib::IRequestInfo>) { window.answered(i); },
          "/lights", nullptr, nullptr);
    }
    window.wait_for_all();
    report(state, window.latencies, std::chrono::duration<double>(Clock::now() - start).count());
  }
  executor.stop();
}

// Real time is used because the sending thread spends part of the run blocked, which its CPU time
// would not show.
BENCHMARK(BM_BareExecutorGets)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_BridgeConnectionGets)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
