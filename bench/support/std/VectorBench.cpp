// Appending 10k elements: the fixed growth step makes this quadratic in moves,
// so changes to Vector's growth or element moves show up here.
#include <benchmark/benchmark.h>

#include <string>

#include "support/std/Vector.h"

namespace {

constexpr int ELEMENTS = 10000;

void BM_VectorPushBackInts(benchmark::State& state) {
  for (auto _ : state) {
    // The vector is created inside the timed loop, so each iteration grows from empty again and
    // its destruction is timed too.
    zubsdk_lib::Vector<int> vector;
    for (int i = 0; i < ELEMENTS; ++i) {
      vector.push_back(i);
    }
    benchmark::DoNotOptimize(vector.begin());
  }
  // Counts appends rather than iterations, so items per second stays comparable if ELEMENTS
  // changes.
  state.SetItemsProcessed(state.iterations() * ELEMENTS);
}
BENCHMARK(BM_VectorPushBackInts);

void BM_VectorPushBackPointers(benchmark::State& state) {
  // Every element points at this one int, which is never read, so only pointer handling is
  // measured.
  int target = 0;
  for (auto _ : state) {
    zubsdk_lib::Vector<int*> vector;
    for (int i = 0; i < ELEMENTS; ++i) {
      vector.push_back(&target);
    }
    benchmark::DoNotOptimize(vector.begin());
  }
  state.SetItemsProcessed(state.iterations() * ELEMENTS);
}
BENCHMARK(BM_VectorPushBackPointers);

void BM_VectorPushBackStrings(benchmark::State& state) {
  // At 44 characters the text needs heap storage in the usual std::string implementations, so
  // copying it costs far more than copying an int.
  const std::string text = "a string longer than the small-string buffer";
  for (auto _ : state) {
    zubsdk_lib::Vector<std::string> vector;
    for (int i = 0; i < ELEMENTS; ++i) {
      vector.push_back(text);
    }
    benchmark::DoNotOptimize(vector.begin());
  }
  state.SetItemsProcessed(state.iterations() * ELEMENTS);
}
BENCHMARK(BM_VectorPushBackStrings);

}  // namespace
