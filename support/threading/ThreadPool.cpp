#include "support/threading/ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace zubsdk_lib {

struct ThreadPool::State {
  explicit State(bool finish) : finish_queue_on_close(finish) {}

  std::mutex queue_mutex;                   // guards tasks; closed is set under it
  std::condition_variable queue_condition;  // a task was queued or the pool closed
  std::deque<std::function<void()>> tasks;
  std::atomic<bool> closed{false};
  const bool finish_queue_on_close;

  std::mutex count_mutex;                   // guards borrowed_workers; taken alone
  std::condition_variable count_condition;  // a borrowed loop left
  std::uint32_t borrowed_workers = 0;
};

namespace {

// The event loops running on the calling thread, innermost first. A borrowed
// loop runs as a task inside its parent's loop, so one thread can hold several.
struct LoopFrame {
  const void* state;
  bool borrowed;
  const LoopFrame* outer;
};
thread_local const LoopFrame* t_loops = nullptr;

// How many loops of the given pool state run on the calling thread.
std::uint32_t loops_on_this_thread(const void* state, bool borrowed_only) {
  std::uint32_t count = 0;
  for (const LoopFrame* frame = t_loops; frame != nullptr; frame = frame->outer) {
    if (frame->state == state && (frame->borrowed || !borrowed_only)) {
      ++count;
    }
  }
  return count;
}

}  // namespace

ThreadPool::ThreadPool(std::uint32_t number_of_threads, bool finish_queue_on_close)
    : _state(std::make_shared<State>(finish_queue_on_close)) {
  _workers.reserve(number_of_threads);
  for (std::uint32_t i = 0; i < number_of_threads; ++i) {
    _workers.emplace_back(&ThreadPool::event_loop, _state, false);
  }
}

ThreadPool::ThreadPool(ThreadPool& parent, std::uint32_t number_of_threads, bool finish_queue_on_close)
    : _state(std::make_shared<State>(finish_queue_on_close)) {
  const auto parent_threads = static_cast<std::uint32_t>(parent.number_of_owned_threads());
  const std::uint32_t borrowed = std::min(number_of_threads, parent_threads);
  for (std::uint32_t i = 0; i < borrowed; ++i) {
    // The loop holds the shared state, never this pool; the future is dropped.
    std::shared_ptr<State> state = _state;
    parent.add_task([state] { event_loop(state, true); });
  }
  _workers.reserve(number_of_threads - borrowed);
  for (std::uint32_t i = borrowed; i < number_of_threads; ++i) {
    _workers.emplace_back(&ThreadPool::event_loop, _state, false);
  }
}

ThreadPool::~ThreadPool() { close(); }

bool ThreadPool::enqueue(std::function<void()> task) {
  {
    std::lock_guard<std::mutex> lock(_state->queue_mutex);
    if (_state->closed) {
      return false;
    }
    _state->tasks.push_back(std::move(task));
  }
  _state->queue_condition.notify_one();
  return true;
}

void ThreadPool::close(const std::function<void()>& function) {
  State& state = *_state;
  {
    std::lock_guard<std::mutex> lock(state.queue_mutex);
    if (state.closed) {
      return;
    }
    state.closed = true;
  }
  state.queue_condition.notify_all();

  if (function) {
    function();
  }

  // Joining the calling worker (when close runs inside one of our own tasks)
  // detaches it instead: it leaves its loop when its task returns.
  for (Thread& worker : _workers) {
    worker.join();
  }
  {
    const std::uint32_t own_borrowed = loops_on_this_thread(&state, true);
    std::unique_lock<std::mutex> lock(state.count_mutex);
    state.count_condition.wait(lock, [&] { return state.borrowed_workers <= own_borrowed; });
  }

  // No other worker is left. What is still queued will never run, except when
  // the calling worker is ours and is to finish the queue itself. Destroy the
  // tasks outside the lock: a dropped task may own objects that use this pool.
  if (loops_on_this_thread(&state, false) == 0 || !state.finish_queue_on_close) {
    std::deque<std::function<void()>> dropped;
    {
      std::lock_guard<std::mutex> lock(state.queue_mutex);
      dropped.swap(state.tasks);
    }
  }
}

bool ThreadPool::is_worker_thread() const { return loops_on_this_thread(_state.get(), false) > 0; }

void ThreadPool::run_queued_tasks() {
  State& state = *_state;
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard<std::mutex> lock(state.queue_mutex);
      if (state.tasks.empty()) {
        return;
      }
      task = std::move(state.tasks.front());
      state.tasks.pop_front();
    }
    run_guarded("ThreadPool", task);
  }
}

bool ThreadPool::should_execute_tasks() const {
  std::lock_guard<std::mutex> lock(_state->queue_mutex);
  return !_state->closed || (!_state->tasks.empty() && _state->finish_queue_on_close);
}

std::size_t ThreadPool::number_of_owned_threads() const { return _workers.size(); }

std::size_t ThreadPool::number_of_workers() const {
  std::lock_guard<std::mutex> lock(_state->count_mutex);
  return _workers.size() + _state->borrowed_workers;
}

ThreadPool& ThreadPool::global() {
  static ThreadPool pool(4, false);
  return pool;
}

void ThreadPool::event_loop(const std::shared_ptr<State>& state_ptr, bool borrowed) {
  State& state = *state_ptr;
  if (borrowed) {
    std::lock_guard<std::mutex> lock(state.count_mutex);
    // close() sets the mark before it counts borrowed loops: a loop that
    // starts after that is not waited for and must not run anything.
    if (state.closed) {
      return;
    }
    ++state.borrowed_workers;
  }

  const LoopFrame frame{&state, borrowed, t_loops};
  t_loops = &frame;
  {
    std::unique_lock<std::mutex> lock(state.queue_mutex);
    for (;;) {
      if (state.closed) {
        if (state.tasks.empty() || !state.finish_queue_on_close) {
          break;
        }
      } else if (state.tasks.empty()) {
        state.queue_condition.wait(lock, [&] { return state.closed || !state.tasks.empty(); });
        continue;
      }
      std::function<void()> task = std::move(state.tasks.front());
      state.tasks.pop_front();
      lock.unlock();
      run_guarded("ThreadPool", task);
      task = nullptr;  // released outside the lock: it may own the pool's owner
      lock.lock();
    }
  }
  t_loops = frame.outer;

  std::lock_guard<std::mutex> lock(state.count_mutex);
  if (borrowed) {
    --state.borrowed_workers;
  }
  state.count_condition.notify_all();
}

}  // namespace zubsdk_lib
