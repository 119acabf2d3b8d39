#include "support/network/http/curl/DeliveryPool.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "support/logging/Log.h"
#include "support/threading/Thread.h"

namespace zubsdk_lib {

struct DeliveryPool::State {
  mutable std::mutex mutex;  // guards every member below
  std::condition_variable job_queued;
  mutable std::condition_variable thread_ended;  // a thread left threads
  std::deque<std::function<void()>> jobs;
  // Threads free for a queued job: those waiting for one, and those started
  // that have not taken their first. A job is queued for an existing thread
  // only while the queue holds no more jobs than this.
  size_t available = 0;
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
  std::vector<Thread> to_join;
  std::unique_lock<std::mutex> lock(_state->mutex);
  _state->jobs.push_back(std::move(job));
  to_join.swap(_state->ended);
  if (_state->jobs.size() <= _state->available) {
    lock.unlock();
    _state->job_queued.notify_one();
    return;
  }
  const size_t id = _state->next_id++;
  try {
    // The slot first: when it cannot be made, no thread has started yet.
    auto slot = _state->threads.emplace(id, Thread()).first;
    try {
      // Started under the lock: it waits for the lock before looking for a job.
      slot->second = Thread(&DeliveryPool::thread_method, _state, id);
      ++_state->available;
    } catch (...) {
      _state->threads.erase(slot);
      throw;
    }
  } catch (const std::exception& e) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK << "CurlHttpClient: no delivery thread ("
             << e.what() << ")" << log::endl;
    if (_state->threads.empty()) {
      // Nobody would ever take the queued jobs: run them here rather than never.
      std::deque<std::function<void()>> orphaned;
      orphaned.swap(_state->jobs);
      lock.unlock();
      for (std::function<void()>& orphan : orphaned) {
        orphan();
      }
    }
  }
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
  std::unique_lock<std::mutex> lock(state->mutex);
  bool counted = true;  // counted in available
  for (;;) {
    if (!state->jobs.empty()) {
      std::function<void()> job = std::move(state->jobs.front());
      state->jobs.pop_front();
      if (counted) {
        --state->available;
        counted = false;
      }
      lock.unlock();
      job();
      job = nullptr;  // what the job holds goes before the lock is taken again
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
    state->job_queued.wait(lock);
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
