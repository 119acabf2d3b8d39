#include "support/threading/Task.h"

namespace zubsdk_lib {

Task::~Task() { cancel(); }

bool Task::run(CompletionCallback callback) {
  if (_running.exchange(true)) {
    return false;
  }
  std::shared_ptr<TaskExecutor> executor;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_executor) {
      _executor = std::make_shared<TaskExecutor>();
    }
    executor = _executor;
  }

  std::shared_ptr<Task> self = _self.lock();
  if (!self) {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _callback = std::move(callback);
    }
    execute();
    return true;
  }

  // The callback is delivered on the executor, holding the task alive while
  // it runs. A task already being destroyed delivers nothing; its executor is
  // closed by then anyway.
  std::weak_ptr<Task> weak_self = self;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _callback = [weak_self, executor, callback = std::move(callback)](Task*) {
      std::shared_ptr<Task> task = weak_self.lock();
      if (task && callback) {
        executor->add_task([task, callback] { callback(task.get()); });
      }
    };
  }
  executor->add_task([self] { self->execute(); });
  return true;
}

void Task::cancel() {
  _cancelled = true;
  std::shared_ptr<TaskExecutor> executor;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    executor = _executor;
  }
  // The sub-tasks are released only once the executor's running step has
  // ended: that step may be a sub-task's own code (a completion that holds
  // only the finished request task, not the sub-task that made it).
  std::vector<std::shared_ptr<Task>> sub_tasks;
  if (executor) {
    executor->stop([this, &sub_tasks] {
      {
        std::lock_guard<std::mutex> lock(_mutex);
        sub_tasks.swap(_sub_tasks);
      }
      // Outside the lock: a sub-task's stop may complete it at once.
      for (const std::shared_ptr<Task>& sub_task : sub_tasks) {
        sub_task->stop();
      }
    });
  }
  sub_tasks.clear();
  done();
}

void Task::done() {
  if (_done.exchange(true)) {
    return;
  }
  CompletionCallback callback;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    callback = _callback;
  }
  if (callback) {
    callback(this);
  }
}

}  // namespace zubsdk_lib
