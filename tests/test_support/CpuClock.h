// CPU clocks, for measuring work rather than waiting: on a loaded machine
// wall time mostly measures waiting for a core. The calling thread's clock
// counts that thread's work only; the process's clock counts every thread.
#pragma once

#include <time.h>

#include <chrono>

namespace zub_test {

inline std::chrono::nanoseconds cpu_time_of(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The calling thread's CPU time so far.
inline std::chrono::nanoseconds thread_cpu_time() { return cpu_time_of(CLOCK_THREAD_CPUTIME_ID); }

// The process's CPU time so far, all threads together.
inline std::chrono::nanoseconds process_cpu_time() { return cpu_time_of(CLOCK_PROCESS_CPUTIME_ID); }

// The same two in milliseconds, for benchmark counters.
inline double thread_cpu_ms() { return std::chrono::duration<double, std::milli>(thread_cpu_time()).count(); }
inline double process_cpu_ms() { return std::chrono::duration<double, std::milli>(process_cpu_time()).count(); }

}  // namespace zub_test
