// A ThreadPool runs queued callables on worker threads. Its workers are either
// owned (threads the pool starts and joins) or borrowed: event loops that the
// pool posts as tasks onto a parent pool, where each occupies one parent
// worker until this pool is closed.
//
// The queue and the worker bookkeeping live in a state object shared with
// every worker loop, so a loop running on a parent's worker never reaches into
// a pool that has already been destroyed.
//
// A task that throws never ends its worker: the exception is logged as
// "ThreadPool: ..." at error level (and, for add_task, kept in the future as
// well), and the worker goes on with the next task.
//
// Threads: every operation may be called from any thread. A worker holds the
// queue lock only while taking a task, never while running it. close() (and
// so the destructor) may also be called from one of the pool's own workers,
// for example when a running task drops the last owner of the pool: it then
// skips joining and waiting for the calling worker, which leaves its loop once
// the running task returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/threading/Thread.h"
#include "support/threading/ThreadGuard.h"

namespace zubsdk_lib {

class ThreadPool {
 public:
  // Starts number_of_threads owned workers. finish_queue_on_close says
  // whether the workers still run the tasks queued before close().
  ThreadPool(std::uint32_t number_of_threads, bool finish_queue_on_close);

  // Borrows up to number_of_threads workers from parent (at most as many as
  // the parent owns) and starts owned workers for the rest. A borrowed worker
  // counts once its loop has started on the parent; a loop that only starts
  // after this pool was closed leaves at once.
  ThreadPool(ThreadPool& parent, std::uint32_t number_of_threads, bool finish_queue_on_close);

  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // close() without a function. Tasks that never ran are dropped, so their
  // futures report a broken promise.
  ~ThreadPool();

  // Queues function(args...) and wakes one worker. Returns the future of its
  // result; a closed pool queues nothing and returns an invalid future, so a
  // caller that waits must check valid() first. Dropping the future does not
  // wait for the task. An exception thrown by the task is logged and stored in
  // the future.
  template <typename Function, typename... Args>
  auto add_task(Function&& function, Args&&... args)
      -> std::future<std::invoke_result_t<std::decay_t<Function>, std::decay_t<Args>...>>;

  // Closes the pool once: later calls return at once without calling their
  // function. Marks the pool closed and wakes every worker, calls function
  // (when not empty) with no pool lock held, joins the owned workers and
  // waits until every borrowed worker has left. Tasks still queued then are
  // dropped, unless finish_queue_on_close let the workers run them first.
  void close(const std::function<void()>& function = {});

  // Whether the calling thread is one of this pool's workers (owned or
  // borrowed).
  bool is_worker_thread() const;

  // Runs the queued tasks on the calling thread, in order, until none is
  // left. Meant for a pool closed from one of its own workers (which would
  // otherwise finish them only after its running task returned), so that
  // the closing task knows they ran before it goes on.
  void run_queued_tasks();

  // True while open, and after close while tasks remain that the workers are
  // to finish.
  bool should_execute_tasks() const;

  // The number of threads the pool started itself.
  std::size_t number_of_owned_threads() const;

  // Owned threads plus the borrowed loops currently running on a parent.
  std::size_t number_of_workers() const;

  // The process-wide pool: 4 owned workers, queued tasks dropped on close.
  // Created on first use and closed at exit, so every pool that borrows from
  // it (every TaskExecutor) must be gone by then.
  static ThreadPool& global();

 private:
  struct State;

  // Queues task unless the pool is closed; returns whether it was queued.
  bool enqueue(std::function<void()> task);

  static void event_loop(const std::shared_ptr<State>& state, bool borrowed);

  std::shared_ptr<State> _state;  // shared with every worker loop
  std::vector<Thread> _workers;   // owned workers; fixed after construction
};

template <typename Function, typename... Args>
auto ThreadPool::add_task(Function&& function, Args&&... args)
    -> std::future<std::invoke_result_t<std::decay_t<Function>, std::decay_t<Args>...>> {
  using Result = std::invoke_result_t<std::decay_t<Function>, std::decay_t<Args>...>;
  // std::function needs a copyable callable, the packaged task is move-only.
  auto task = std::make_shared<std::packaged_task<Result()>>(
      [function = std::forward<Function>(function),
       arguments = std::tuple<std::decay_t<Args>...>(std::forward<Args>(args)...)]() mutable -> Result {
        try {
          return std::apply(std::move(function), std::move(arguments));
        } catch (...) {
          // Most callers drop the future: the log is where the fault shows.
          log_escaped_exception("ThreadPool", log::LOG_COMPONENT_TYPE_SUPPORT);
          throw;
        }
      });
  std::future<Result> future = task->get_future();
  if (!enqueue([task] { (*task)(); })) {
    return std::future<Result>();
  }
  return future;
}

}  // namespace zubsdk_lib
