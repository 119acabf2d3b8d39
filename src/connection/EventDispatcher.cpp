#include "src/connection/EventDispatcher.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>
#include <utility>

#include "support/logging/Log.h"
#include "support/threading/ThreadGuard.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

// One listener call, waiting in the queue or running on its worker.
struct EventDispatcher::PendingCall {
  IBridgeConnection* connection = nullptr;
  IBridgeConnectionCallback* callback = nullptr;
  bool is_error = false;
  ConnectionEvent event = CONNECTION_EVENT_NONE;
  zubsdk_lib::UniqueVectorPtr<const Error> errors;  // the listener's clones, for an error call
};

// A worker thread, waiting idle for a call or running one. Threads are
// reused: a worker that returns from its call waits for the next one, so a
// steady stream of events does not start a thread per event.
struct EventDispatcher::Worker {
  std::condition_variable wake;  // notified when a call is assigned or on stopping
  // Guarded by Shared::mutex: the call assigned and its completion mark.
  std::unique_ptr<PendingCall> call;
  std::shared_ptr<bool> done;
};

// State shared by the dispatcher, its thread and its workers.
struct EventDispatcher::Shared {
  Shared(unsigned int wait_ms, std::chrono::milliseconds linger) : wait_time(wait_ms), idle_linger(linger) {}

  const std::chrono::milliseconds wait_time;
  const std::chrono::milliseconds idle_linger;

  std::mutex mutex;  // guards every field below and the workers' call and done fields
  // Notified on a new call, on stopping and whenever a call ends.
  std::condition_variable changed;
  std::deque<PendingCall> pending;
  bool stopping = false;
  std::unordered_map<IBridgeConnectionCallback*, unsigned int> running;  // started, not yet returned
  unsigned int total_running = 0;
  std::vector<std::shared_ptr<Worker>> idle;  // at most MAX_IDLE_WORKERS
  std::size_t workers = 0;  // worker threads started and not yet ended
};

namespace {

// The listener call the current thread is running, if it is a worker.
struct CurrentCall {
  const void* shared = nullptr;
  const IBridgeConnectionCallback* callback = nullptr;
};
thread_local CurrentCall current_call;

// Idle workers kept for later calls; more than one is needed only after
// calls overlapped, and those extra threads end at once. The one kept ends
// after the idle linger.
constexpr std::size_t MAX_IDLE_WORKERS = 1;

void run_call(IBridgeConnection* connection, IBridgeConnectionCallback* callback, bool is_error,
              ConnectionEvent event, zubsdk_lib::UniqueVectorPtr<const Error> errors) {
  zubsdk_lib::run_guarded(
      "EventDispatcher",
      [&] {
        if (is_error) {
          callback->on_connection_error(connection, std::move(errors));
        } else {
          callback->on_connection_event(connection, event);
        }
      },
      log::LOG_COMPONENT_TYPE_NETWORK);
}

}  // namespace

EventDispatcher::EventDispatcher(unsigned int wait_time_ms, std::chrono::milliseconds idle_linger)
    : _shared(std::make_shared<Shared>(wait_time_ms, idle_linger)),
      _dispatcher_thread(&EventDispatcher::dispatch_loop, _shared) {}

EventDispatcher::~EventDispatcher() {
  std::deque<PendingCall> dropped;
  {
    std::lock_guard<std::mutex> lock(_shared->mutex);
    _shared->stopping = true;
    dropped.swap(_shared->pending);
  }
  _shared->changed.notify_all();
  _dispatcher_thread.join();
  dropped.clear();  // frees the error clones of calls never started, outside the lock

  const unsigned int own_call = current_call.shared == _shared.get() ? 1 : 0;
  std::unique_lock<std::mutex> lock(_shared->mutex);
  _shared->changed.wait(lock, [&] { return _shared->total_running <= own_call; });
  // Idle workers end; busy ones end when their call returns.
  for (const auto& worker : _shared->idle) {
    worker->wake.notify_one();
  }
  _shared->idle.clear();
}

void EventDispatcher::dispatch_connection_event(IBridgeConnection* connection, IBridgeConnectionCallback* callback,
                                                ConnectionEvent event) {
  if (callback == nullptr) {
    return;
  }
  PendingCall call;
  call.connection = connection;
  call.callback = callback;
  call.event = event;
  queue(std::move(call));
}

bool EventDispatcher::dispatch_connection_error(IBridgeConnection* connection, IBridgeConnectionCallback* callback,
                                                const zubsdk_lib::Vector<const Error*>& errors) {
  if (callback == nullptr) {
    std::lock_guard<std::mutex> lock(_shared->mutex);
    return !_shared->stopping;
  }
  PendingCall call;
  call.connection = connection;
  call.callback = callback;
  call.is_error = true;
  for (const Error* error : errors) {
    if (error != nullptr) {
      call.errors.push_back(error->clone());
    }
  }
  std::unique_lock<std::mutex> lock(_shared->mutex);
  if (_shared->stopping) {
    lock.unlock();
    return false;  // call (and its clones) freed on return, outside the lock
  }
  _shared->pending.push_back(std::move(call));
  // Notified under the lock: once it is released the call may run, and a
  // listener may destroy this dispatcher.
  _shared->changed.notify_all();
  return true;
}

void EventDispatcher::queue(PendingCall call) {
  std::lock_guard<std::mutex> lock(_shared->mutex);
  if (_shared->stopping) {
    return;
  }
  _shared->pending.push_back(std::move(call));
  // Notified under the lock: once it is released the call may run, and a
  // listener may destroy this dispatcher.
  _shared->changed.notify_all();
}

void EventDispatcher::forget_listener(IBridgeConnectionCallback* callback) {
  if (callback == nullptr) {
    return;
  }
  std::deque<PendingCall> dropped;
  std::unique_lock<std::mutex> lock(_shared->mutex);
  auto& pending = _shared->pending;
  for (auto it = pending.begin(); it != pending.end();) {
    if (it->callback == callback) {
      dropped.push_back(std::move(*it));
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
  const unsigned int own_call =
      current_call.shared == _shared.get() && current_call.callback == callback ? 1 : 0;
  _shared->changed.wait(lock, [&] {
    const auto found = _shared->running.find(callback);
    return found == _shared->running.end() || found->second <= own_call;
  });
  lock.unlock();
  dropped.clear();
}

std::size_t EventDispatcher::get_worker_count() const {
  std::lock_guard<std::mutex> lock(_shared->mutex);
  return _shared->workers;
}

bool EventDispatcher::wait_for_worker_count_at_most(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_shared->mutex);
  return _shared->changed.wait_for(lock, timeout, [&] { return _shared->workers <= count; });
}

void EventDispatcher::dispatch_loop(const std::shared_ptr<Shared>& shared) {
  std::unique_lock<std::mutex> lock(shared->mutex);
  for (;;) {
    shared->changed.wait(lock, [&] { return shared->stopping || !shared->pending.empty(); });
    if (shared->stopping) {
      return;
    }
    auto call = std::make_unique<PendingCall>(std::move(shared->pending.front()));
    shared->pending.pop_front();
    IBridgeConnectionCallback* const callback = call->callback;
    // Counted before the lock is released, so forget_listener cannot miss a
    // call that is about to start.
    ++shared->running[callback];
    ++shared->total_running;
    auto done = std::make_shared<bool>(false);

    const bool is_new = shared->idle.empty();
    std::shared_ptr<Worker> worker;
    if (is_new) {
      worker = std::make_shared<Worker>();
    } else {
      worker = std::move(shared->idle.back());
      shared->idle.pop_back();
    }
    worker->call = std::move(call);
    worker->done = done;
    if (is_new) {
      ++shared->workers;
      lock.unlock();
      try {
        std::thread(&EventDispatcher::worker_loop, shared, worker).detach();
      } catch (const std::system_error& e) {
        log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
                 << "EventDispatcher: could not start a thread for a listener call, dropped: " << e.what()
                 << log::endl;
        lock.lock();
        --shared->workers;
        worker->call.reset();
        finish_call(*shared, callback, done);
        continue;
      }
      lock.lock();
    } else {
      worker->wake.notify_one();
    }
    shared->changed.wait_for(lock, shared->wait_time, [&] { return *done || shared->stopping; });
  }
}

void EventDispatcher::finish_call(Shared& shared, IBridgeConnectionCallback* callback,
                                  const std::shared_ptr<bool>& done) {
  *done = true;
  auto found = shared.running.find(callback);
  if (--found->second == 0) {
    shared.running.erase(found);
  }
  --shared.total_running;
  shared.changed.notify_all();
}

void EventDispatcher::worker_loop(const std::shared_ptr<Shared>& shared, const std::shared_ptr<Worker>& worker) {
  std::unique_lock<std::mutex> lock(shared->mutex);
  // Every way out is counted, under the lock, as the thread's end.
  struct Ending {
    Shared& shared;
    ~Ending() {
      --shared.workers;
      shared.changed.notify_all();
    }
  } ending{*shared};
  for (;;) {
    worker->wake.wait_for(lock, shared->idle_linger, [&] { return worker->call != nullptr || shared->stopping; });
    if (worker->call == nullptr) {
      // Stopping, or idle past the linger: out of the idle list first, so no
      // call is handed to a thread that is ending.
      auto& idle = shared->idle;
      idle.erase(std::remove(idle.begin(), idle.end(), worker), idle.end());
      return;
    }
    std::unique_ptr<PendingCall> call = std::move(worker->call);
    std::shared_ptr<bool> done = std::move(worker->done);
    lock.unlock();

    current_call = {shared.get(), call->callback};
    run_call(call->connection, call->callback, call->is_error, call->event, std::move(call->errors));
    current_call = {};
    IBridgeConnectionCallback* const callback = call->callback;
    call.reset();

    lock.lock();
    finish_call(*shared, callback, done);
    if (shared->stopping || shared->idle.size() >= MAX_IDLE_WORKERS) {
      return;
    }
    shared->idle.push_back(worker);
  }
}

}  // namespace zubsdk
