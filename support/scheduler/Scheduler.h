// A Scheduler keeps tasks by id, each with a due time, and on every tick of
// its own recurring timer runs the tasks that are due, in order of due time,
// one after another on the timer's thread and outside the scheduler's lock.
// A recurring task is then due again at the tick time plus its interval; a
// one-shot task is removed before it runs.
// A task that throws is logged ("Scheduler: ..."); the tasks after it still
// run and it runs again when due.
//
// Threads: every operation may be called from any thread, tasks may add and
// remove tasks of their own scheduler. stop() (and so the destructor) joins
// the timer thread: it must not be called from a task method.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "support/chrono/Timer.h"
#include "support/scheduler/SchedulerTask.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk_lib {

// A scheduled task with its due time in milliseconds since 1970 (system clock).
struct SchedulerEntry {
  SchedulerTask task;
  std::int64_t due_time_ms = 0;
};

enum SchedulerState {
  SCHEDULER_STATE_STOPPED = 0,
  SCHEDULER_STATE_RUNNING = 1,
  SCHEDULER_STATE_STOPPING = 2,
};

class Scheduler {
 public:
  // A stopped scheduler that, once started, ticks every tick_ms (the first
  // tick right at start).
  explicit Scheduler(std::uint32_t tick_ms);
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // stop(); the entries are deleted with the scheduler.
  virtual ~Scheduler();

  // Schedules a copy of task, due at now plus its interval. A task with the
  // same id is replaced.
  virtual void add_task(const SchedulerTask& task);
  // Schedules a copy of task, due at due_time_ms (milliseconds since 1970); a
  // due time in the past runs on the next tick. Replaces a task with that id.
  virtual void add_task(const SchedulerTask& task, std::int64_t due_time_ms);

  // The scheduled task with that id, owned by the scheduler, or null. Valid
  // only while the task stays scheduled; a one-shot task leaves when it runs.
  virtual SchedulerTask* get_task(std::int32_t id);

  virtual std::size_t get_task_count();
  virtual void remove_task(std::int32_t id);
  virtual void remove_all_tasks();

  // Starts ticking when stopped.
  virtual void start();
  // When running: stops the timer, waiting for a tick in progress. The
  // entries stay; start() ticks again.
  virtual void stop();
  virtual bool is_running();

 protected:
  // One tick: runs the due tasks. Called on the timer's thread; a subclass
  // may call it to drive a tick by hand (the scheduler need not be started).
  void thread_timer_task();

 private:
  void remove_entries_locked(std::int32_t id);

  std::mutex _mutex;                        // guards _entries and state changes
  UniqueVectorPtr<SchedulerEntry> _entries;  // owned, in insertion order
  std::atomic<std::int32_t> _state{SCHEDULER_STATE_STOPPED};  // a SchedulerState
  Timer _timer;
};

}  // namespace zubsdk_lib
