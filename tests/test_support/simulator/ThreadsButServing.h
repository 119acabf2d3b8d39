// How many threads this process has, but for the serving threads of the
// simulators and loopback servers it runs: their pools grow with the load,
// so a test that bounds the threads the SDK adds leaves them out.
#pragma once

#include <cstddef>

#include "simulator/core/ServingThread.h"
#include "test_support/ThreadProbe.h"

namespace zub_test {

inline size_t thread_count_but_serving() {
  size_t count = 0;
  for (const auto& [id, name] : process_threads()) count += name != zubsim::ServingThread::THREAD_NAME;
  return count;
}

}  // namespace zub_test
