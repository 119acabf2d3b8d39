// A Task is cancellable asynchronous work with a completion callback,
// organised as a tree: a task creates sub-tasks with create_task(), which
// share its TaskExecutor. A task created directly runs its execute() on the
// thread that calls run(); sub-tasks run execute() and deliver their callback
// on the executor's single worker. Cancelling a task closes the shared
// executor and stops every sub-task it created.
//
// Concrete tasks implement execute() (start the work, return soon) and
// stop() (abort work in progress), and call done() when their work has ended,
// successfully or not.
//
// Threads: run(), cancel() and done() may be called from any thread. cancel()
// and the destructor wait until the executor's worker has finished the step it
// is running, unless they are called on that worker: a sub-task's execute or
// callback may cancel or drop its tree. A task destroyed before it is done
// calls its callback from the Task destructor, when the derived part is
// already gone; a concrete task that wants its callback to see it whole
// cancels in its own destructor.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "support/threading/TaskExecutor.h"

namespace zubsdk_lib {

class Task {
 public:
  // Called once with the finished task. For a sub-task the call runs on the
  // executor's worker, which keeps the task alive during the call.
  using CompletionCallback = std::function<void(Task*)>;

  Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  // cancel(), then the sub-tasks are released.
  virtual ~Task();

  // Starts the task once: returns false, doing nothing, when it had already
  // been run. Gives the task an executor when it has none. A sub-task (made by
  // create_task) queues execute() on the executor and returns at once; a task
  // created directly runs execute() before returning.
  bool run(CompletionCallback callback);

  // Marks the task cancelled; closes its executor while calling stop() on
  // every sub-task (which leave the list); then done().
  void cancel();

  // Marks the task done and calls the completion callback, on the first call
  // only.
  void done();

  // Creates a sub-task T(args...) that shares this task's executor and is
  // owned by this task (and by the returned pointer).
  template <typename T, typename... Args>
  std::shared_ptr<T> create_task(Args&&... args);

  bool is_running() const { return _running; }
  bool is_done() const { return _done; }
  bool is_cancelled() const { return _cancelled; }

 protected:
  // Starts the work.
  virtual void execute() = 0;
  // Aborts work in progress; the base does nothing.
  virtual void stop() {}

 private:
  std::mutex _mutex;  // guards _sub_tasks, _executor and _callback
  std::vector<std::shared_ptr<Task>> _sub_tasks;
  std::weak_ptr<Task> _self;  // set by create_task; empty for a task created directly
  std::shared_ptr<TaskExecutor> _executor;
  std::atomic<bool> _running{false};
  std::atomic<bool> _done{false};
  std::atomic<bool> _cancelled{false};
  CompletionCallback _callback;
};

template <typename T, typename... Args>
std::shared_ptr<T> Task::create_task(Args&&... args) {
  std::shared_ptr<T> task = std::make_shared<T>(std::forward<Args>(args)...);
  Task& base = *task;
  base._self = task;  // not yet shared with any other thread
  std::lock_guard<std::mutex> lock(_mutex);
  base._executor = _executor;
  _sub_tasks.push_back(task);
  return task;
}

}  // namespace zubsdk_lib
