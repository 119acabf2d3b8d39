// Waits for a condition that another thread makes true but cannot signal
// (such as "that thread is now blocked inside a lock"). Polls with yields and
// gives up after a generous bound, so a broken build fails instead of hanging.
#pragma once

#include <chrono>
#include <thread>

namespace zub_test {

template <typename Predicate>
bool wait_until(Predicate predicate, std::chrono::milliseconds bound = std::chrono::milliseconds(10000)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!predicate()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::yield();
  }
  return true;
}

}  // namespace zub_test
