// A TaskExecutor is the one-worker pool that a tree of Tasks shares. Its
// single worker is always borrowed from ThreadPool::global for as long as the
// executor lives, so sub-tasks and their callbacks run one after another.
//
// Threads: as ThreadPool. stop() may also run on the executor's own worker
// (a task dropping the last owner of its tree there); it then does not wait
// for that worker.
#pragma once

#include <functional>

#include "support/threading/ThreadPool.h"

namespace zubsdk_lib {

class TaskExecutor : public ThreadPool {
 public:
  TaskExecutor() : ThreadPool(ThreadPool::global(), 1, false) {}

  // Closes the executor (queued work is dropped, the running step is waited
  // for); function runs on the first stop only.
  void stop(const std::function<void()>& function) { close(function); }
};

}  // namespace zubsdk_lib
