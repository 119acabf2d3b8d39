// How a piece of work grows with its input, or what it costs beside a
// baseline, judged so that a loaded machine cannot decide the outcome.
//
// Work is timed on the calling thread's CPU clock, not on a wall clock: the
// time a thread spends waiting for a core while other processes run is not
// counted, so what is measured is the work itself. Both sides of a
// comparison are measured in the same run, interleaved, and a comparison
// that fails is measured again (up to three rounds, the lowest ratio
// counts), so a burst of cache or memory contention during one measurement
// does not decide it either. The margins are wide on both sides: linear work
// passes by a factor of two or more, quadratic work fails by two.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

#include "test_support/CpuClock.h"

namespace zub_test {

// The CPU time the calling thread spends in f() (never below 1 ns, so it can
// divide).
template <typename F>
std::chrono::nanoseconds time_of(F f) {
  const auto start = thread_cpu_time();
  f();
  return std::max(std::chrono::nanoseconds(1), thread_cpu_time() - start);
}

// time_of, in milliseconds (for messages).
template <typename F>
double milliseconds_of(F f) {
  return std::chrono::duration<double, std::milli>(time_of(f)).count();
}

inline double milliseconds_in(std::chrono::nanoseconds span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// Whether the work grows linearly with its size: measure(n) does the work
// for size n and answers time_of the work (set up and tear down outside the
// measured span). The work at the full size is compared with the faster of
// two runs at an eighth of it: linear work gives about 8 (more where a large
// input misses the caches), work that grows with n log n about 10, quadratic
// work about 64. Passes below 32, a growth of n^1.67 at most.
template <typename Measure>
::testing::AssertionResult grows_linearly(int size, Measure measure) {
  constexpr double LIMIT = 32.0;
  constexpr int ROUNDS = 3;
  std::ostringstream seen;
  double lowest = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    const std::chrono::nanoseconds first = measure(size / 8);
    const std::chrono::nanoseconds full = measure(size);
    const std::chrono::nanoseconds second = measure(size / 8);
    const std::chrono::nanoseconds small = std::max(std::chrono::nanoseconds(1), std::min(first, second));
    const double ratio = static_cast<double>(full.count()) / static_cast<double>(small.count());
    lowest = round == 0 ? ratio : std::min(lowest, ratio);
    seen << (round == 0 ? "" : "; ") << "size " << size << " took " << milliseconds_in(full) << " ms, size "
         << size / 8 << " took " << milliseconds_in(small) << " ms (ratio " << ratio << ")";
    if (lowest < LIMIT) {
      std::printf("grows linearly: %s\n", seen.str().c_str());
      return ::testing::AssertionSuccess();
    }
  }
  return ::testing::AssertionFailure() << "grows faster than linearly (ratio " << lowest << ", limit " << LIMIT
                                       << "): " << seen.str();
}

// Whether work() costs less than factor times baseline(): both are measured
// alternately and answer the time of their work, time_of it as a rule, or
// the wall-clock time where waiting is the work (both sides alike).
template <typename Baseline, typename Work>
::testing::AssertionResult costs_less_than(double factor, Baseline baseline, Work work) {
  constexpr int ROUNDS = 3;
  std::ostringstream seen;
  double lowest = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    const std::chrono::nanoseconds base = std::max(std::chrono::nanoseconds(1), baseline());
    const std::chrono::nanoseconds cost = work();
    const double ratio = static_cast<double>(cost.count()) / static_cast<double>(base.count());
    lowest = round == 0 ? ratio : std::min(lowest, ratio);
    seen << (round == 0 ? "" : "; ") << "work " << milliseconds_in(cost) << " ms, baseline " << milliseconds_in(base)
         << " ms (ratio " << ratio << ")";
    if (lowest < factor) {
      std::printf("costs less than %g times its baseline: %s\n", factor, seen.str().c_str());
      return ::testing::AssertionSuccess();
    }
  }
  return ::testing::AssertionFailure() << "costs " << lowest << " times its baseline, limit " << factor << ": "
                                       << seen.str();
}

}  // namespace zub_test
