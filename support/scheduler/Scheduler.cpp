#include "support/scheduler/Scheduler.h"

#include <algorithm>
#include <vector>

#include "support/date/Date.h"
#include "support/threading/ThreadGuard.h"

namespace zubsdk_lib {

Scheduler::Scheduler(std::uint32_t tick_ms) : _timer(tick_ms, [this] { thread_timer_task(); }, true, true) {}

Scheduler::~Scheduler() { Scheduler::stop(); }

void Scheduler::add_task(const SchedulerTask& task) {
  add_task(task, Date().get_time_ms() + static_cast<std::int64_t>(task.get_interval_ms()));
}

void Scheduler::add_task(const SchedulerTask& task, std::int64_t due_time_ms) {
  std::lock_guard<std::mutex> lock(_mutex);
  remove_entries_locked(task.get_id());
  _entries.push_back(new SchedulerEntry{task, due_time_ms});
}

SchedulerTask* Scheduler::get_task(std::int32_t id) {
  std::lock_guard<std::mutex> lock(_mutex);
  for (SchedulerEntry* entry : _entries) {
    if (entry->task.get_id() == id) {
      return &entry->task;
    }
  }
  return nullptr;
}

std::size_t Scheduler::get_task_count() {
  std::lock_guard<std::mutex> lock(_mutex);
  return _entries.size();
}

void Scheduler::remove_task(std::int32_t id) {
  std::lock_guard<std::mutex> lock(_mutex);
  remove_entries_locked(id);
}

void Scheduler::remove_all_tasks() {
  std::lock_guard<std::mutex> lock(_mutex);
  _entries.clear();
}

void Scheduler::remove_entries_locked(std::int32_t id) {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if ((*it)->task.get_id() == id) {
      delete *it;  // erase only unlinks the pointer
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

void Scheduler::start() {
  std::lock_guard<std::mutex> lock(_mutex);
  if (_state == SCHEDULER_STATE_STOPPED) {
    _timer.start();
    _state = SCHEDULER_STATE_RUNNING;
  }
}

void Scheduler::stop() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_state != SCHEDULER_STATE_RUNNING) {
      return;
    }
    _state = SCHEDULER_STATE_STOPPING;
  }
  // Without the lock: a tick in progress needs it to finish.
  _timer.stop();
  std::lock_guard<std::mutex> lock(_mutex);
  _state = SCHEDULER_STATE_STOPPED;
}

bool Scheduler::is_running() { return _state == SCHEDULER_STATE_RUNNING; }

void Scheduler::thread_timer_task() {
  std::vector<SchedulerEntry> due;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    const std::int64_t now = Date().get_time_ms();
    for (auto it = _entries.begin(); it != _entries.end() && _state != SCHEDULER_STATE_STOPPING;) {
      SchedulerEntry* entry = *it;
      if (entry->due_time_ms > now) {
        ++it;
      } else if (entry->task.is_recurring()) {
        entry->due_time_ms = now + static_cast<std::int64_t>(entry->task.get_interval_ms());
        due.push_back(*entry);
        ++it;
      } else {
        due.push_back(std::move(*entry));
        delete entry;
        it = _entries.erase(it);
      }
    }
  }
  if (_state == SCHEDULER_STATE_STOPPING) {
    return;  // one-shot tasks taken out above are dropped unrun
  }
  // A one-shot task carries its own past due time and a recurring one its
  // next, so due one-shot tasks run first.
  std::stable_sort(due.begin(), due.end(), [](const SchedulerEntry& a, const SchedulerEntry& b) {
    return a.due_time_ms < b.due_time_ms;
  });
  // A task that throws is logged; the tasks after it still run this tick and
  // it runs again when due.
  for (const SchedulerEntry& entry : due) {
    run_guarded("Scheduler", entry.task);
  }
}

}  // namespace zubsdk_lib
