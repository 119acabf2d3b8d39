// poll_until waits for a condition that nothing announces (a counter the code
// under test keeps, with no event to wait on): it looks at once, then again
// after each short timed wait on a condition variable of its own, until the
// condition holds or the time-out passes. Prefer an EventRecorder or a Gate
// wherever a callback can say that something happened.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace zub_test {

// True once done() holds; false when timeout passes first. done is called
// on the calling thread only.
template <typename Done>
bool poll_until(Done done, std::chrono::milliseconds timeout,
                std::chrono::milliseconds step = std::chrono::milliseconds(2)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::mutex mutex;
  std::condition_variable pause;  // never notified: its timed wait paces the looks
  std::unique_lock<std::mutex> lock(mutex);
  for (;;) {
    if (done()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    pause.wait_until(lock, std::min(deadline, now + step), [] { return false; });
  }
}

}  // namespace zub_test
