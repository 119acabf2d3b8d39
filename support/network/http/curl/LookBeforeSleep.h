// Whether a thread that runs out of work should look for more for a short
// while before it sleeps. Looking pays when work comes within that while: it
// spares the wake-up, which costs far more than a short job. When none
// comes, the processor time is lost, and on a busy machine it is taken from
// the very threads that would bring the work. So after a look that found
// nothing the next MISS_PAUSE decisions say no; a look that found work keeps
// looking on. With one processor no thread ever looks.
//
// Threads: not synchronised; one thread at a time (callers hold their lock).
#pragma once

#include <chrono>
#include <thread>

namespace zubsdk_lib {

class LookBeforeSleep {
 public:
  // Decisions that say no after a look that found nothing.
  static constexpr int MISS_PAUSE = 16;

  explicit LookBeforeSleep(std::chrono::microseconds time)
      : _time(std::thread::hardware_concurrency() > 1 ? time : std::chrono::microseconds(0)) {}

  // How long to look now; zero for not at all.
  std::chrono::microseconds next() {
    if (_pause > 0) {
      --_pause;
      return std::chrono::microseconds(0);
    }
    return _time;
  }

  // The outcome of a look that next() allowed.
  void record(bool found) { _pause = found ? 0 : MISS_PAUSE; }

 private:
  const std::chrono::microseconds _time;
  int _pause = 0;  // decisions left that say no
};

}  // namespace zubsdk_lib
