// A Timer calls a function on a thread of its own after every interval, once
// or repeatedly, optionally also once right when it starts. Each wait starts
// after the previous call has returned, so the period is the interval plus the
// call's duration. The function is called with no timer lock held.
// A call that throws is logged ("Timer: ...") and the timer goes on.
//
// Threads: start() and stop() may be called from any thread and are
// serialised. stop() wakes the timer thread at once and joins it, so it must
// not be called while holding a lock that the function takes. Called from the
// function itself, stop() only marks the timer stopped: the thread ends after
// the function returns, and is joined by a later start(), stop() or the
// destructor. The function must not call start().
//
// Lifetime: the Timer may be destroyed from its own function (a binding or a
// callback dropping the last owner, for instance). The timer thread then runs
// on unowned until the function returns and ends without calling it again;
// what it still touches (the function, the stop mark) is shared with it, so
// nothing of the destroyed Timer is read.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "support/threading/Thread.h"

namespace zubsdk_lib {

class Timer {
 public:
  // A one-shot timer: calls function once, interval_ms after start().
  Timer(std::uint32_t interval_ms, std::function<void()> function);
  Timer(std::uint32_t interval_ms, std::function<void()> function, bool recurring, bool fire_at_start);

  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // stop(); from the timer's own function, see the class comment.
  ~Timer();

  // Starts the timer thread unless the timer is running. A timer that has
  // stopped, or whose one call has been made, starts afresh.
  void start();

  // Stops the timer: no call starts after stop() returns, and a call in
  // progress has finished by then. Does nothing harmful on an idle timer.
  void stop();

  std::uint32_t get_interval_ms() const { return _state->interval_ms; }
  bool is_recurring() const { return _state->recurring; }

 private:
  // Everything the timer thread reads, owned jointly by the Timer and the
  // running thread, so the thread never reaches into a destroyed Timer.
  struct State {
    State(std::uint32_t interval_ms, std::function<void()> function, bool recurring, bool fire_at_start);

    // Sets the stop mark and wakes the wait.
    void request_stop();

    std::mutex wait_mutex;  // stop is set under it, so a waiting thread never misses it
    std::condition_variable wait_condition;
    std::atomic<bool> stop{false};
    std::atomic<bool> running{false};

    const std::uint32_t interval_ms;
    const bool recurring;
    const bool fire_at_start;
    const std::function<void()> function;
  };

  static void run(const std::shared_ptr<State>& state);

  const std::shared_ptr<State> _state;
  std::mutex _start_mutex;  // guards _thread; serialises start() and stop()
  Thread _thread;
};

}  // namespace zubsdk_lib
