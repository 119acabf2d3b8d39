// Reading the answers of one SSDP search: 1,024 datagrams of the hostile
// shapes (every start, colon and product token a place where a
// backtracking reader tries again) against the same-run baseline of 1,024
// ordinary root-device answers, both through BridgeDiscoveryUpnp's reader.
// The goal: the hostile datagrams read in under 50 ms, about what ordinary
// answers cost.
//
// BM_SsdpExpressionReader times the answer expressions the search used
// before, for the record: the ordinary answers, and 8 hostile datagrams
// (1,024 would take minutes), with the cost per datagram.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/method/upnp/BridgeDiscoveryUpnp.h"
#include "support/logging/Log.h"
#include "test_support/discovery/SsdpAnswerShapes.h"
#include "test_support/discovery/SsdpExpressionReader.h"

namespace {

constexpr std::size_t SSDP_BENCH_DATAGRAMS = 1024;
constexpr std::size_t SSDP_BENCH_EXPRESSION_HOSTILE = 8;

const bool SSDP_BENCH_QUIET = [] {
  zubsdk_lib::log::Log::instance().set_console_log(zubsdk_lib::log::LOG_LEVEL_OFF, 0);
  return true;
}();

template <typename F>
double ssdp_bench_seconds(F f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The search's reader; the results are deleted as the search's caller would.
std::size_t ssdp_bench_read(const std::vector<std::string>& datagrams) {
  zubsdk_lib::Vector<zubsdk::BridgeDiscoveryResult*> results = zubsdk::BridgeDiscoveryUpnp::parse_results(datagrams);
  const std::size_t count = results.size();
  for (zubsdk::BridgeDiscoveryResult* result : results) delete result;
  return count;
}

void BM_SsdpReaderHostileAgainstOrdinary(benchmark::State& state) {
  (void)SSDP_BENCH_QUIET;
  const std::vector<std::string> ordinary = zub_test::ssdp_ordinary_datagrams(SSDP_BENCH_DATAGRAMS);
  const std::vector<std::string> hostile = zub_test::ssdp_hostile_datagrams(SSDP_BENCH_DATAGRAMS);
  double ordinary_total = 0;
  double hostile_total = 0;
  for (auto _ : state) {
    std::size_t found = 0;
    ordinary_total += ssdp_bench_seconds([&] { found = ssdp_bench_read(ordinary); });
    if (found != SSDP_BENCH_DATAGRAMS) state.SkipWithError("the ordinary answers were not all read");
    const double hostile_seconds = ssdp_bench_seconds([&] { found = ssdp_bench_read(hostile); });
    if (found != 0) state.SkipWithError("a hostile datagram was read as a bridge");
    hostile_total += hostile_seconds;
    state.SetIterationTime(hostile_seconds);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["hostile_ms"] = hostile_total * 1000 / iterations;
  state.counters["ordinary_ms"] = ordinary_total * 1000 / iterations;
  state.counters["ratio"] = ordinary_total > 0 ? hostile_total / ordinary_total : 0;
}
BENCHMARK(BM_SsdpReaderHostileAgainstOrdinary)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SsdpExpressionReader(benchmark::State& state) {
  const std::vector<std::string> ordinary = zub_test::ssdp_ordinary_datagrams(SSDP_BENCH_DATAGRAMS);
  const std::vector<std::string> hostile = zub_test::ssdp_hostile_datagrams(SSDP_BENCH_EXPRESSION_HOSTILE);
  double ordinary_total = 0;
  double hostile_total = 0;
  for (auto _ : state) {
    std::size_t found = 0;
    ordinary_total += ssdp_bench_seconds([&] { found = zub_test::expression_read_ssdp(ordinary).size(); });
    if (found != SSDP_BENCH_DATAGRAMS) state.SkipWithError("the ordinary answers were not all read");
    const double hostile_seconds = ssdp_bench_seconds([&] { found = zub_test::expression_read_ssdp(hostile).size(); });
    hostile_total += hostile_seconds;
    state.SetIterationTime(hostile_seconds);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ordinary_1024_ms"] = ordinary_total * 1000 / iterations;
  state.counters["hostile_8_ms"] = hostile_total * 1000 / iterations;
  state.counters["hostile_per_datagram_ms"] =
      hostile_total * 1000 / iterations / static_cast<double>(SSDP_BENCH_EXPRESSION_HOSTILE);
}
BENCHMARK(BM_SsdpExpressionReader)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
