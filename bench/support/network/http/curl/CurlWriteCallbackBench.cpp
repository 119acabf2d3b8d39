// The cost of the answer limit in the curl transport's write callback: the
// callback as it is (one comparison with the limit beside each append)
// against a plain append, the callback before the limit. Each iteration
// receives a 1 MiB body in the 16 KiB pieces libcurl hands over; bytes per
// second is the throughput. The run ends with the ratio of the two.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>
#include <string>

#include "support/network/http/curl/CurlRequest.h"

namespace {

constexpr size_t PIECE_SIZE = 16 * 1024;
constexpr size_t BODY_SIZE = 1024 * 1024;

// The callback before the limit: every piece appended.
size_t unbounded_append(char* data, size_t size, size_t count, void* target) {
  const size_t length = size * count;
  static_cast<std::string*>(target)->append(data, length);
  return length;
}

void BM_UnboundedAppend(benchmark::State& state) {
  std::string piece(PIECE_SIZE, 'a');
  for (auto _ : state) {
    std::string body;
    for (size_t received = 0; received < BODY_SIZE; received += PIECE_SIZE) {
      benchmark::DoNotOptimize(unbounded_append(&piece[0], 1, PIECE_SIZE, &body));
    }
    benchmark::DoNotOptimize(body.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BODY_SIZE));
}
BENCHMARK(BM_UnboundedAppend);

void BM_LimitedWriteCallback(benchmark::State& state) {
  std::string piece(PIECE_SIZE, 'a');
  for (auto _ : state) {
    zubsdk_lib::CurlRequest::ReceivedText body;
    for (size_t received = 0; received < BODY_SIZE; received += PIECE_SIZE) {
      benchmark::DoNotOptimize(zubsdk_lib::CurlRequest::write_callback(&piece[0], 1, PIECE_SIZE, &body));
    }
    benchmark::DoNotOptimize(body.text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BODY_SIZE));
}
BENCHMARK(BM_LimitedWriteCallback);

// Prints the table, then the ratio of the limited callback's time to the
// plain append's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      _times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto limited = _times.find("BM_LimitedWriteCallback");
    const auto plain = _times.find("BM_UnboundedAppend");
    if (limited != _times.end() && plain != _times.end() && plain->second > 0) {
      std::printf("ratio limited write callback / unbounded append (time per body): %.3f\n",
                  limited->second / plain->second);
    }
  }

 private:
  std::map<std::string, double> _times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
