#include "support/chrono/Timer.h"

#include <chrono>
#include <utility>

#include "support/threading/ThreadGuard.h"

namespace zubsdk_lib {

namespace {
// The run state of the timer whose thread is the calling thread, so stop()
// can tell a call from its own function.
thread_local const void* t_current_state = nullptr;
}  // namespace

Timer::State::State(std::uint32_t interval_ms, std::function<void()> function, bool recurring, bool fire_at_start)
    : interval_ms(interval_ms), recurring(recurring), fire_at_start(fire_at_start), function(std::move(function)) {}

void Timer::State::request_stop() {
  {
    std::lock_guard<std::mutex> lock(wait_mutex);
    stop = true;
  }
  wait_condition.notify_all();
}

Timer::Timer(std::uint32_t interval_ms, std::function<void()> function)
    : Timer(interval_ms, std::move(function), false, false) {}

Timer::Timer(std::uint32_t interval_ms, std::function<void()> function, bool recurring, bool fire_at_start)
    : _state(std::make_shared<State>(interval_ms, std::move(function), recurring, fire_at_start)) {}

// From the timer's own function, stop() only marks the state stopped, and the
// Thread member, destroyed next, detaches rather than joins its own thread.
Timer::~Timer() { stop(); }

void Timer::start() {
  std::lock_guard<std::mutex> lock(_start_mutex);
  if (_state->running) {
    return;
  }
  // A finished thread (the one call of a one-shot timer was made, or the
  // function stopped its own timer) is still attached: collect it first.
  _thread.join();
  // A stop() before this start() must not end the new run at once.
  _state->stop = false;
  _state->running = true;
  _thread = Thread(&Timer::run, _state);
}

void Timer::stop() {
  if (t_current_state == _state.get()) {
    // Called from the function: joining oneself cannot succeed, and the start
    // mutex may be held by a stop() that is joining this very thread.
    _state->request_stop();
    return;
  }
  // Under the start mutex, so a concurrent start() cannot clear the mark
  // between setting it and the join.
  std::lock_guard<std::mutex> lock(_start_mutex);
  _state->request_stop();
  _thread.join();
}

void Timer::run(const std::shared_ptr<State>& state) {
  t_current_state = state.get();
  // A call that throws is logged and the timer keeps its rhythm.
  if (!state->stop && state->fire_at_start) {
    run_guarded("Timer", state->function);
  }
  while (!state->stop) {
    {
      std::unique_lock<std::mutex> lock(state->wait_mutex);
      // The predicate makes stop() end the wait at once, also when it came
      // just before the wait began.
      state->wait_condition.wait_for(lock, std::chrono::milliseconds(state->interval_ms),
                                     [&state] { return state->stop.load(); });
    }
    if (state->stop) {
      break;
    }
    run_guarded("Timer", state->function);
    if (!state->recurring) {
      break;
    }
  }
  t_current_state = nullptr;
  state->running = false;
}

}  // namespace zubsdk_lib
