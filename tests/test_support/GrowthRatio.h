// How a piece of work grows with its input, measured in one run so that a
// loaded machine slows both sizes alike: the time at the full size over the
// time at a quarter of it (there the faster of two runs). Linear work gives
// about 4, quadratic work about 16; tests of hostile sizes expect less than
// 10 ("a linear pass meets the budget tenfold").
#pragma once

#include <algorithm>
#include <chrono>

namespace zub_test {

// measure(n) does the work for size n and answers the time it took (set up
// and tear down outside the measured span).
template <typename Measure>
double growth_ratio(int size, Measure measure) {
  const std::chrono::nanoseconds first = measure(size / 4);
  const std::chrono::nanoseconds second = measure(size / 4);
  const auto small = std::max<std::chrono::nanoseconds::rep>(1, std::min(first, second).count());
  const auto full = measure(size).count();
  return static_cast<double>(full) / static_cast<double>(small);
}

// The time f() takes.
template <typename F>
std::chrono::nanoseconds time_of(F f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
}

// The time f() takes, in milliseconds (for comparisons printed in messages).
template <typename F>
double milliseconds_of(F f) {
  return std::chrono::duration<double, std::milli>(time_of(f)).count();
}

}  // namespace zub_test
