/*
 * Runs real schedulers with a 10 ms tick and checks when tasks fall due, in what order they run
 * and which entries stay listed. Task callbacks write to a log while the test thread blocks until
 * enough runs have arrived, so the tests wait for events and not for fixed delays. Callbacks hold
 * a pointer to the log, which is why it is declared before the scheduler and so destroyed after
 * it.
 */
#include "support/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "support/date/Date.h"

namespace zubsdk_lib {
namespace {

using std::chrono::milliseconds;

std::int64_t now_ms() { return Date().get_time_ms(); }

// Records what ran and when, and lets the test wait for a number of runs.
class RunLog {
 public:
  // The callback captures this, so the log must outlive it. Name and time are pushed under one
  // lock, so index i describes the same run in both vectors.
  std::function<void()> record(const std::string& name) {
    return [this, name] {
      std::lock_guard<std::mutex> lock(_mutex);
      _runs.push_back(name);
      _times.push_back(now_ms());
      _changed.notify_all();
    };
  }
  // Gives false if 10 seconds pass first. Runs logged before the call count too, and more than n
  // may be present on return.
  bool wait_for_runs(std::size_t n) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, milliseconds(10000), [&] { return _runs.size() >= n; });
  }
  std::vector<std::string> runs() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _runs;
  }
  std::vector<std::int64_t> times() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _times;
  }

 private:
  std::mutex _mutex;  // guards _runs and _times
  std::condition_variable _changed;
  std::vector<std::string> _runs;
  std::vector<std::int64_t> _times;
};

TEST(SchedulerTest, ARecurringTaskRunsAfterItsIntervalAndThenEveryInterval) {
  RunLog log;
  Scheduler scheduler(10);
  const std::int64_t added = now_ms();
  scheduler.add_task(SchedulerTask(1, 100, log.record("poll")));
  scheduler.start();
  EXPECT_TRUE(scheduler.is_running());
  ASSERT_TRUE(log.wait_for_runs(3));
  scheduler.stop();
  // Each run is due one interval after the tick that ran the previous one,
  // and that tick came at or after the previous due time.
  const std::vector<std::int64_t> times = log.times();
  // If the task is added at 1000 and a tick runs it at 1104, the next run is due at 1204, so late
  // ticks only push runs further past these lower bounds.
  EXPECT_GE(times[0], added + 100);
  EXPECT_GE(times[1], added + 200);
  EXPECT_GE(times[2], added + 300);
  EXPECT_LT(times[2] - times[1], 2000);  // tolerant: a tick is 10 ms
  EXPECT_EQ(1u, scheduler.get_task_count());
}

TEST(SchedulerTest, AddingAKnownIdReplacesTheTask) {
  Scheduler scheduler(10);
  scheduler.add_task(SchedulerTask(7, 1000, [] {}));
  scheduler.add_task(SchedulerTask(7, 2000, [] {}));
  scheduler.add_task(SchedulerTask(8, 3000, [] {}));
  EXPECT_EQ(2u, scheduler.get_task_count());
  ASSERT_NE(nullptr, scheduler.get_task(7));
  EXPECT_EQ(2000u, scheduler.get_task(7)->get_interval_ms());
  EXPECT_EQ(nullptr, scheduler.get_task(9));
  scheduler.remove_task(7);
  EXPECT_EQ(nullptr, scheduler.get_task(7));
  scheduler.remove_all_tasks();
  EXPECT_EQ(0u, scheduler.get_task_count());
}

TEST(SchedulerTest, DueTasksRunOneShotFirstThenRecurringAndOneShotsLeave) {
  RunLog log;
  Scheduler scheduler(10);
  const std::int64_t now = now_ms();
  SchedulerTask late_one_shot(1, 0, log.record("late one-shot"));
  late_one_shot.set_recurring(false);
  SchedulerTask early_one_shot(2, 0, log.record("early one-shot"));
  early_one_shot.set_recurring(false);
  // All three due times are already past. The recurring task has the earliest one and is added
  // first, yet is expected last; the one-shots then go by due time, now - 50 before now - 10.
  scheduler.add_task(SchedulerTask(3, 60000, log.record("recurring")), now - 100);
  scheduler.add_task(late_one_shot, now - 10);
  scheduler.add_task(early_one_shot, now - 50);
  scheduler.start();  // the first tick comes at once
  ASSERT_TRUE(log.wait_for_runs(3));
  EXPECT_EQ((std::vector<std::string>{"early one-shot", "late one-shot", "recurring"}), log.runs());
  // The recurring entry stays, and its 60000 ms interval keeps it out of the exact run counts
  // below.
  EXPECT_EQ(1u, scheduler.get_task_count());
  EXPECT_EQ(nullptr, scheduler.get_task(1));

  // Later ticks run neither one-shot again: wait for a marker task to run.
  SchedulerTask marker(4, 0, log.record("marker"));
  marker.set_recurring(false);
  scheduler.add_task(marker, now_ms());
  ASSERT_TRUE(log.wait_for_runs(4));
  EXPECT_EQ("marker", log.runs().back());
  EXPECT_EQ(4u, log.runs().size());
}

TEST(SchedulerTest, StopKeepsTheEntriesAndStartTicksAgain) {
  RunLog log;
  Scheduler scheduler(10);
  scheduler.stop();  // stopped: nothing changes
  EXPECT_FALSE(scheduler.is_running());
  // Due time 0 is long past, so the first tick runs the task.
  scheduler.add_task(SchedulerTask(1, 5, log.record("tick")), 0);
  scheduler.start();
  ASSERT_TRUE(log.wait_for_runs(1));
  scheduler.stop();
  EXPECT_FALSE(scheduler.is_running());
  // Several runs may have happened before the stop, so the later target is relative to this count.
  const std::size_t runs_at_stop = log.runs().size();
  EXPECT_EQ(1u, scheduler.get_task_count());
  scheduler.start();
  ASSERT_TRUE(log.wait_for_runs(runs_at_stop + 2));
}

TEST(SchedulerTest, ATaskMayAddAndRemoveTasksOfItsOwnScheduler) {
  RunLog log;
  Scheduler scheduler(10);
  // The callback changes the task list while the scheduler is running it; a non-recursive lock
  // held around callbacks would hang here.
  SchedulerTask spawner(1, 0, [&] {
    scheduler.remove_task(1);
    SchedulerTask child(2, 0, log.record("child"));
    child.set_recurring(false);
    scheduler.add_task(child, 0);
  });
  scheduler.add_task(spawner, 0);
  scheduler.start();
  ASSERT_TRUE(log.wait_for_runs(1));
  EXPECT_EQ(0u, scheduler.get_task_count());
}

}  // namespace
}  // namespace zubsdk_lib
