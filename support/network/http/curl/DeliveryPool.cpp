#include "support/network/http/curl/DeliveryPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "support/logging/Log.h"
#include "support/network/http/curl/LookBeforeSleep.h"
#include "support/threading/Thread.h"
#include "support/threading/ThreadGuard.h"

namespace zubsdk_lib {

struct DeliveryPool::State {
  mutable std::mutex mutex;  // guards every member below but queued
  std::condition_variable job_queued;
  mutable std::condition_variable thread_ended;  // a thread left threads
  std::deque<std::function<void()>> jobs;
  // jobs.size(), written under the mutex, read without it by the threads
  // looking for a job before they sleep.
  std::atomic<size_t> queued{0};
  // Threads free for a queued job: those waiting for one, and those started
  // that have not taken their first. A job is queued for an existing thread
  // only while the queue holds no more jobs than this.
  size_t available = 0;
  // Of the available threads, those looking for a job before they sleep:
  // they take a queued job without being woken.
  size_t spinning = 0;
  // Threads asleep on job_queued, and the wake-ups granted to them: a
  // sleeper leaves its wait only by taking one (or when closing), so the
  // number of threads on their way to the queue is known exactly.
  size_t sleeping = 0;
  size_t wake_ups = 0;
  // Whether a thread that finished a job looks for the next before it sleeps.
  LookBeforeSleep look{SPIN_TIME};
  bool closing = false;  // set by the destructor; threads then end once the queue is empty
  size_t next_id = 0;
  std::unordered_map<size_t, Thread> threads;  // by id, every thread not yet ended
  std::vector<Thread> ended;                   // threads that left their loop, joined by the next run()
};

DeliveryPool::DeliveryPool() : _state(std::make_shared<State>()) {}

DeliveryPool::~DeliveryPool() {
  std::vector<Thread> to_join;
  {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->closing = true;
    for (auto& entry : _state->threads) {
      to_join.push_back(std::move(entry.second));
    }
    _state->threads.clear();
    for (Thread& thread : _state->ended) {
      to_join.push_back(std::move(thread));
    }
    _state->ended.clear();
  }
  _state->job_queued.notify_all();
  // A thread destroying the pool from its own job is detached by its join
  // and finishes the queue on its own.
  for (Thread& thread : to_join) {
    thread.join();
  }
}

void DeliveryPool::run(std::function<void()> job) {
  std::unique_lock<std::mutex> lock(_state->mutex);
  _state->jobs.push_back(std::move(job));
  dispatch(lock);
}

void DeliveryPool::run_all(std::vector<std::function<void()>>& jobs) {
  if (jobs.empty()) {
    return;
  }
  {
    std::unique_lock<std::mutex> lock(_state->mutex);
    for (std::function<void()>& job : jobs) {
      _state->jobs.push_back(std::move(job));
    }
    dispatch(lock);
  }
  jobs.clear();
}

void DeliveryPool::dispatch(std::unique_lock<std::mutex>& lock) {
  State& state = *_state;
  // Joined once the lock is released.
  std::vector<Thread> to_join;
  to_join.swap(state.ended);
  state.queued.store(state.jobs.size(), std::memory_order_relaxed);
  size_t started = 0;  // threads started here, which look at the queue at once
  while (state.jobs.size() > state.available) {
    const size_t id = state.next_id++;
    try {
      // The slot first: when it cannot be made, no thread has started yet.
      auto slot = state.threads.emplace(id, Thread()).first;
      try {
        // Started under the lock: it waits for the lock before looking for a job.
        slot->second = Thread(&DeliveryPool::thread_method, _state, id);
        ++state.available;
        ++started;
      } catch (...) {
        state.threads.erase(slot);
        throw;
      }
    } catch (const std::exception& e) {
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK << "CurlHttpClient: no delivery thread ("
               << e.what() << ")" << log::endl;
      if (state.threads.empty()) {
        // Nobody would ever take the queued jobs: run them here rather than never.
        std::deque<std::function<void()>> orphaned;
        orphaned.swap(state.jobs);
        state.queued.store(0, std::memory_order_relaxed);
        lock.unlock();
        for (std::function<void()>& orphan : orphaned) {
          run_guarded("CurlHttpClient", orphan, log::LOG_COMPONENT_TYPE_NETWORK);
        }
        return;
      }
      // The others wait for the next thread to finish its job.
      break;
    }
  }
  // Waking a thread is a system call and often a processor interrupt: the
  // dispatching thread (the transport's worker, which serves every transfer)
  // wakes one sleeper at most, and each thread that takes a job wakes the
  // next one before running its own, so a batch's wake-ups are spread over
  // the pool threads and no job waits behind another's callback.
  const bool wake = wake_one_if_needed(state, started);
  lock.unlock();
  if (wake) {
    state.job_queued.notify_one();
  }
}

bool DeliveryPool::wake_one_if_needed(State& state, size_t starting) {
  // Threads that take a queued job without a wake-up: those looking for one,
  // those just started, and the sleepers already granted a wake-up.
  const size_t on_their_way = state.spinning + starting + state.wake_ups;
  if (state.jobs.size() <= on_their_way || state.sleeping <= state.wake_ups) {
    return false;
  }
  ++state.wake_ups;
  return true;
}

size_t DeliveryPool::get_thread_count() const {
  std::lock_guard<std::mutex> lock(_state->mutex);
  return _state->threads.size();
}

bool DeliveryPool::wait_for_thread_count_at_most(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_state->mutex);
  return _state->thread_ended.wait_for(lock, timeout, [&] { return _state->threads.size() <= count; });
}

void DeliveryPool::thread_method(const std::shared_ptr<State>& state, size_t id) {
  using Clock = std::chrono::steady_clock;
  std::unique_lock<std::mutex> lock(state->mutex);
  bool counted = true;        // counted in available
  bool finished_job = false;  // ran a job since it last looked or slept
  for (;;) {
    if (!state->jobs.empty()) {
      std::function<void()> job = std::move(state->jobs.front());
      state->jobs.pop_front();
      state->queued.store(state->jobs.size(), std::memory_order_relaxed);
      if (counted) {
        --state->available;
        counted = false;
      }
      const bool wake = wake_one_if_needed(*state, 0);
      lock.unlock();
      if (wake) {
        state->job_queued.notify_one();
      }
      run_guarded("CurlHttpClient", job, log::LOG_COMPONENT_TYPE_NETWORK);
      job = nullptr;  // what the job holds goes before the lock is taken again
      finished_job = true;
      lock.lock();
      continue;
    }
    if (state->closing) {
      break;
    }
    if (!counted) {
      if (state->available >= MAX_IDLE_THREADS) {
        break;
      }
      ++state->available;
      counted = true;
    }
    const std::chrono::microseconds look = finished_job ? state->look.next() : std::chrono::microseconds(0);
    finished_job = false;
    if (look.count() > 0) {
      // Counted as spinning, this thread is not woken for a job: it looks
      // at the queue again under the lock before it sleeps.
      ++state->spinning;
      lock.unlock();
      // No yield: a thread that gave its processor away under load could
      // come back long after the job it was counted for.
      const Clock::time_point until = Clock::now() + look;
      while (state->queued.load(std::memory_order_relaxed) == 0 && Clock::now() < until) {
      }
      lock.lock();
      --state->spinning;
      state->look.record(!state->jobs.empty());
      continue;
    }
    ++state->sleeping;
    state->job_queued.wait(lock, [&] { return state->wake_ups > 0 || state->closing; });
    --state->sleeping;
    if (state->wake_ups > 0) {
      --state->wake_ups;
    }
  }
  if (counted) {
    --state->available;
  }
  // Once closing, the destructor has taken every thread over.
  const auto own = state->threads.find(id);
  if (own != state->threads.end()) {
    state->ended.push_back(std::move(own->second));
    state->threads.erase(own);
    state->thread_ended.notify_all();
  }
}

}  // namespace zubsdk_lib
