// The threads on which a CurlHttpClient hands finished transfers to their
// callbacks. A job runs on an idle pool thread when there is one and on a
// new thread otherwise, so a job never waits behind another: a callback that
// blocks, or that stops another transfer (and so waits for that one's
// callback), holds up nobody. Threads are kept for reuse, up to
// MAX_IDLE_THREADS idle ones; one finding more idle ends.
//
// Waking a sleeping thread costs far more than a short job: a thread that
// has just finished a job looks for the next one for SPIN_TIME before it
// sleeps (see LookBeforeSleep for when it does not), so jobs that follow each
// other closely go to a thread that is already running, and the caller wakes
// nobody. A hand-off wakes one sleeping thread at most; a thread that takes
// a job wakes the next sleeper, if jobs are left, before it runs its own. So
// the caller (the transport's worker) pays for one wake-up per batch, and no
// job waits for another to end.
//
// Ownership: the pool owns every thread it starts; the destructor runs the
// jobs still queued, waits for the running ones and joins every thread. The
// state the threads use is shared with them, so a thread that the destructor
// cannot join (the pool is destroyed from one of its own jobs) runs on
// unowned without touching the destroyed pool.
//
// Threads: run() from any thread, but not concurrently with the destructor.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zubsdk_lib {

class DeliveryPool {
 public:
  // Idle threads kept for the next jobs; a burst may start more, which end
  // once idle.
  static constexpr size_t MAX_IDLE_THREADS = 16;
  // How long a thread that finished a job looks for another before it sleeps.
  static constexpr std::chrono::microseconds SPIN_TIME{50};

  DeliveryPool();
  ~DeliveryPool();
  DeliveryPool(const DeliveryPool&) = delete;
  DeliveryPool& operator=(const DeliveryPool&) = delete;

  // Runs job on a pool thread: an idle one, else a new one. When no thread
  // can be started, the job waits for the next thread to finish its job; when
  // the pool has no thread at all, it runs on the calling thread, with an
  // error line, rather than never.
  void run(std::function<void()> job);
  // Runs every job of jobs as run() does, each on a thread of its own, and
  // empties jobs (keeping its capacity): one hand-off for a batch.
  void run_all(std::vector<std::function<void()>>& jobs);

  // The threads started and not yet ended (running or idle).
  size_t get_thread_count() const;

  // Waits until at most count threads are left, or timeout has passed;
  // answers whether the count was reached. For tests of the bound.
  bool wait_for_thread_count_at_most(size_t count, std::chrono::milliseconds timeout) const;

 private:
  struct State;
  // Called with the state's lock held (and released by the call): finds a
  // thread for every queued job, waking sleeping threads or starting new ones.
  void dispatch(std::unique_lock<std::mutex>& lock);
  // With the state's lock held: whether a sleeping thread must be woken for
  // the queued jobs, besides the starting threads just started; if so, the
  // wake-up is granted and the caller notifies job_queued once unlocked.
  static bool wake_one_if_needed(State& state, size_t starting);
  static void thread_method(const std::shared_ptr<State>& state, size_t id);

  std::shared_ptr<State> _state;
};

}  // namespace zubsdk_lib
