#include "support/chrono/Timer.h"

#include <chrono>
#include <utility>

namespace zubsdk_lib {

namespace {
// The timer whose thread is the calling thread, so stop() can tell a call
// from its own function.
thread_local const Timer* t_current_timer = nullptr;
}  // namespace

Timer::Timer(std::uint32_t interval_ms, std::function<void()> function)
    : Timer(interval_ms, std::move(function), false, false) {}

Timer::Timer(std::uint32_t interval_ms, std::function<void()> function, bool recurring, bool fire_at_start)
    : _interval_ms(interval_ms), _recurring(recurring), _fire_at_start(fire_at_start), _function(std::move(function)) {}

Timer::~Timer() { stop(); }

void Timer::start() {
  std::lock_guard<std::mutex> lock(_start_mutex);
  if (_running) {
    return;
  }
  // A finished thread (the one call of a one-shot timer was made, or the
  // function stopped its own timer) is still attached: collect it first.
  _thread.join();
  // A stop() before this start() must not end the new run at once.
  _stop = false;
  _running = true;
  _thread = Thread([this] { run(); });
}

void Timer::stop() {
  if (t_current_timer == this) {
    // Called from the function: joining oneself cannot succeed, and the start
    // mutex may be held by a stop() that is joining this very thread.
    request_stop();
    return;
  }
  // Under the start mutex, so a concurrent start() cannot clear the mark
  // between setting it and the join.
  std::lock_guard<std::mutex> lock(_start_mutex);
  request_stop();
  _thread.join();
}

void Timer::request_stop() {
  {
    std::lock_guard<std::mutex> lock(_wait_mutex);
    _stop = true;
  }
  _wait_condition.notify_all();
}

void Timer::run() {
  t_current_timer = this;
  if (!_stop && _fire_at_start) {
    _function();
  }
  while (!_stop) {
    {
      std::unique_lock<std::mutex> lock(_wait_mutex);
      // The predicate makes stop() end the wait at once, also when it came
      // just before the wait began.
      _wait_condition.wait_for(lock, std::chrono::milliseconds(_interval_ms), [this] { return _stop.load(); });
    }
    if (_stop) {
      break;
    }
    _function();
    if (!_recurring) {
      break;
    }
  }
  t_current_timer = nullptr;
  _running = false;
}

}  // namespace zubsdk_lib
