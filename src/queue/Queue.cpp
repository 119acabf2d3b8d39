/*
 * Carries items from add to their execution and cancellation. push prepares an item on the
 * caller's thread and puts it in an executor's pending list; that executor's thread takes it,
 * waits for its send time and runs it itself or through a worker pool; execute_item then takes it
 * off the executing list. One mutex guards the lists, options and rate limiter, and one condition
 * variable serves all waits on them. Items are prepared, executed and cancelled with the mutex
 * released, since their code may call the queue again.
 */
#include "src/queue/Queue.h"

#include <algorithm>
#include <string>
#include <utility>

#include "src/EnumNames.h"
#include "src/queue/optimizer/QueueOptimizer.h"
#include "src/queue/queueitem/IQueueItem.h"
#include "src/queue/queueitem/transaction/ITransactionalQueueItem.h"
#include "support/logging/Log.h"
#include "support/threading/ThreadGuard.h"
#include "support/threading/ThreadPool.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// The queue whose executor thread or worker task runs on this thread (null
// elsewhere), and the item that task runs: a stop or a removal called from
// there must not wait for itself.
thread_local const Queue* t_queue = nullptr;
thread_local const IQueueItem* t_running_item = nullptr;

// Marks this thread as working for queue and item, and restores the earlier marks at the end so
// that scopes can nest: an executor thread that runs an item itself goes from (queue, null) to
// (queue, item) and back to (queue, null).
struct RunningScope {
  RunningScope(const Queue* queue, const IQueueItem* item) : outer_queue(t_queue), outer_item(t_running_item) {
    t_queue = queue;
    t_running_item = item;
  }
  ~RunningScope() {
    t_queue = outer_queue;
    t_running_item = outer_item;
  }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;
  const Queue* outer_queue;
  const IQueueItem* outer_item;
};

// Falls back to the decimal number when the lookup gives null, as a std::string must not be built
// from a null pointer. The next two overloads do the same.
std::string queue_name_of(BridgeConnectionType type) {
  const char* name = EnumNames::lookup(type);
  return name != nullptr ? name : std::to_string(static_cast<int>(type));
}

std::string queue_name_of(QueueItemType type) {
  const char* name = EnumNames::lookup(type);
  return name != nullptr ? name : std::to_string(static_cast<int>(type));
}

std::string queue_name_of(ReturnCode code) {
  const char* name = EnumNames::lookup(code);
  return name != nullptr ? name : std::to_string(static_cast<int>(code));
}

// Guards each item separately, so one that throws does not keep the rest from being cancelled.
// Call it without the queue mutex: cancel may lead back into the queue, and a std::mutex cannot be
// locked twice by one thread.
void cancel_all(QueueItemList& items) {
  for (const auto& item : items) {
    if (item != nullptr) {
      zubsdk_lib::run_guarded("Queue", [&item] { item->cancel(); }, log::LOG_COMPONENT_TYPE_CORE);
    }
  }
  items.clear();
}

bool contains(const QueueItemList& items, const IQueueItem* item) {
  return std::any_of(items.begin(), items.end(), [&](const auto& entry) { return entry.get() == item; });
}

}  // namespace

// The rate limiter is built from the member _clock because the parameter may already have been
// moved from, so _clock must be declared before _rate_limiter.
Queue::Queue(IBridge* bridge, const std::vector<ExecutorSetup>& executors, std::shared_ptr<zubsdk_lib::Clock> clock)
    : _bridge(bridge),
      _clock(clock != nullptr ? std::move(clock) : zubsdk_lib::Clock::system()),
      _optimizer(std::make_unique<QueueOptimizer>()),
      _rate_limiter(_clock),
      _callback_dispatcher(std::make_shared<zubsdk_lib::ThreadPool>(1, true)) {
  // The threads wait for the mutex until every executor is in the list.
  std::lock_guard<std::mutex> lock(_mutex);
  _executors.reserve(executors.size());
  for (const ExecutorSetup& setup : executors) {
    auto executor = std::make_unique<QueueItemExecutor>();
    executor->connection_type = setup.connection_type;
    executor->options = setup.options;
    executor->worker_pool = std::make_unique<zubsdk_lib::ThreadPool>(QueueItemExecutor::WORKER_COUNT, true);
    _executors.push_back(std::move(executor));
  }
  for (const auto& executor : _executors) {
    // The thread and its pool tasks use this raw pointer. It stays valid when the vector changes,
    // since each executor has its own allocation, and is freed only in the destructor, after the
    // call to stop.
    executor->thread = zubsdk_lib::Thread(&Queue::thread_method, this, executor.get());
  }
}

Queue::~Queue() {
  // Must come first: executor threads and worker tasks use the executors, the optimiser and this
  // object itself.
  stop();
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "Queue: destructor: destroy the queue"
           << log::endl;
  _executors.clear();
  _optimizer.reset();
  // Drops only the queue's own share. The dispatcher is a shared pointer because push hands it to
  // the items, which a caller may keep longer than the queue.
  _callback_dispatcher.reset();
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "Queue: destructor: queue destroyed"
           << log::endl;
}

bool Queue::is_callback_thread() const {
  return _callback_dispatcher != nullptr && _callback_dispatcher->is_worker_thread();
}

// Needs no notification, since an executor thread reads the flag at its next pass through the
// loop. An item already taken from the pending list, even one still waiting for its send time,
// goes out despite the pause.
void Queue::pause() {
  std::lock_guard<std::mutex> lock(_mutex);
  _paused = true;
}

void Queue::resume() {
  {
    // Changed under the mutex so that a thread which has just tested its wait condition and is
    // about to sleep cannot miss the change.
    std::lock_guard<std::mutex> lock(_mutex);
    _paused = false;
  }
  // Must wake all: executor threads and callers of remove_queue_items share this condition, and a
  // single wake-up could go to one that still has nothing to do.
  _condition.notify_all();
}

void Queue::stop() {
  // t_queue covers executor threads and worker tasks, the dispatcher covers callbacks. A thread
  // that belongs to a different queue does not count as the queue's own.
  const bool own_thread = t_queue == this || _callback_dispatcher->is_worker_thread();
  if (_stop_started.exchange(true)) {
    // Another stop runs or ran. Waiting for it from one of the queue's own
    // threads would wait for itself: that stop joins this thread.
    if (!own_thread) {
      std::lock_guard<std::mutex> finished(_stop_mutex);
    }
    return;
  }
  std::lock_guard<std::mutex> stopping(_stop_mutex);
  QueueItemList to_cancel;
  {
    // The flag is set under the same lock that empties the lists. push tests it again under this
    // mutex before inserting, so no item can enter a list once it has been emptied.
    std::lock_guard<std::mutex> lock(_mutex);
    _stopped = true;
    for (const auto& executor : _executors) {
      QueueItemList items = take_items_to_cancel(*executor, "stop");
      to_cancel.insert(to_cancel.end(), items.begin(), items.end());
    }
  }
  _condition.notify_all();
  // Reported before the callback thread closes, so the reports still run.
  cancel_all(to_cancel);
  for (const auto& executor : _executors) {
    executor->worker_pool->close();
    executor->thread.join();
  }
  // Closed after the executors, because an item that finishes late may still have a callback to
  // report.
  _callback_dispatcher->close();
  if (_callback_dispatcher->is_worker_thread()) {
    // Stopped from a callback: the callbacks queued behind it run here, not
    // after stop returned.
    _callback_dispatcher->run_queued_tasks();
  }
}

// The returned list is the caller's own, but its items are shared: they may start running or be
// removed as soon as the lock is released.
std::unique_ptr<QueueItemList> Queue::get_queue_items(BridgeConnectionType connection_type) const {
  std::lock_guard<std::mutex> lock(_mutex);
  const QueueItemExecutor* executor = find_executor(connection_type);
  return executor == nullptr ? nullptr : std::make_unique<QueueItemList>(executor->pending.copy());
}

// Notes which items are running, cancels those and the pending ones, then waits for the noted ones
// alone. Items added in the meantime are neither cancelled nor waited for.
void Queue::remove_queue_items(BridgeConnectionType connection_type) {
  std::unique_lock<std::mutex> lock(_mutex);
  QueueItemExecutor* const executor = find_executor(connection_type);
  if (executor == nullptr) {
    return;
  }
  // Copies the shared pointers, not bare addresses: while they are held, no new item can be
  // created at the address of a finished one and be mistaken for it in the wait below.
  QueueItemList running = executor->executing;
  // An item calling this from its own execution leaves the executing list only after this call has
  // returned, so waiting for it would never end.
  running.erase(std::remove_if(running.begin(), running.end(),
                               [](const auto& item) { return item == nullptr || item.get() == t_running_item; }),
                running.end());
  QueueItemList to_cancel = take_items_to_cancel(*executor, "stop");
  lock.unlock();
  _condition.notify_all();
  cancel_all(to_cancel);
  lock.lock();
  // The items' own requests end within their time-outs.
  _condition.wait(lock, [&] {
    return std::none_of(running.begin(), running.end(),
                        [&](const auto& item) { return contains(executor->executing, item.get()); });
  });
}

ReturnCode Queue::add(const std::shared_ptr<IQueueItem>& item) {
  // Cannot be left to push, because the item is asked for its connection types first.
  if (item == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  return add(item, item->get_allowed_connection_types());
}

ReturnCode Queue::add(const std::shared_ptr<IQueueItem>& item, BridgeConnectionType connection_type) {
  return push(false, item, connection_type);
}

ReturnCode Queue::push_front(const std::shared_ptr<IQueueItem>& item, BridgeConnectionType connection_type) {
  return push(true, item, connection_type);
}

// The common way in for add and push_front. Apart from a null item, each refusal cancels the item
// before returning, so a caller that gets an error need not cancel it.
ReturnCode Queue::push(bool front, const std::shared_ptr<IQueueItem>& item, BridgeConnectionType connection_type) {
  if (item == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  // Comes before the first possible refusal, so that an item cancelled below already has the
  // dispatcher for its report.
  item->set_callback_dispatcher(_callback_dispatcher);
  const auto refuse_stopped = [&] {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "Queue: add: queue was stopped; canceling queue item with type " << queue_name_of(item->get_type())
             << log::endl;
    item->cancel();
    return RETURN_CODE_NOT_ALLOWED;
  };
  // Only saves the preparation when the queue has already stopped. The test under the mutex
  // further down decides, as a stop may arrive while the item is being prepared.
  if (_stopped) {
    return refuse_stopped();
  }
  // The executor list never changes after construction.
  QueueItemExecutor* const executor = get_queue_item_executor(connection_type);
  if (executor == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "Queue: add: no executor found for connection type: " << queue_name_of(connection_type) << log::endl;
    item->cancel();
    return RETURN_CODE_WRONG_PARAMETER;
  }
  const ReturnCode prepared = prepare_item(*item, connection_type, *executor);
  if (prepared != RETURN_CODE_SUCCESS) {
    return prepared;
  }
  if (item->is_of_type(QUEUE_ITEM_TYPE_TRANSACTIONAL)) {
    // The transaction never waits itself: it adds its members to this queue.
    if (auto* transaction = dynamic_cast<ITransactionalQueueItem*>(item.get())) {
      // Runs with the mutex free, as adding the members locks it again.
      transaction->commit();
    }
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "Queue: add: prepared and committed transaction, type: " << queue_name_of(item->get_type()) << log::endl;
    return RETURN_CODE_SUCCESS;
  }
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // When a stop got in first, control leaves this block before refusing, so that cancel does not
    // run under the mutex.
    if (!_stopped) {
      executor->pending.insert(item, front);
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "Queue: add: added queue item with type "
               << queue_name_of(item->get_type()) << " to executor with connection type "
               << queue_name_of(executor->connection_type) << log::endl;
      _condition.notify_all();
      return RETURN_CODE_SUCCESS;
    }
  }
  return refuse_stopped();
}

// Only RETURN_CODE_ERROR from the item's prepare counts as failure; with any other code the item
// goes on to be queued or committed.
ReturnCode Queue::prepare_item(IQueueItem& item, BridgeConnectionType connection_type, QueueItemExecutor& executor) {
  QueueCacheType cache_type;
  {
    // Held just long enough to copy the cache type, which set_queue_options may replace at any
    // time. A later change of options does not reach items already prepared.
    std::lock_guard<std::mutex> lock(_mutex);
    cache_type = executor.options.get_cache_type();
  }
  item.set_cache_type(cache_type, false);
  // Passes the executor's own type, not the requested one: LOCAL_REMOTE on a queue with a LOCAL
  // executor prepares the item for LOCAL.
  if (item.prepare(_bridge, this, executor.connection_type) == RETURN_CODE_ERROR) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "Queue: add: queue item could not be prepared for connection type: " << queue_name_of(connection_type)
             << log::endl;
    item.cancel();
    return RETURN_CODE_ERROR;
  }
  return RETURN_CODE_SUCCESS;
}

// Searches each executor's pending list, then its executing list, up to the first match. A pending
// item is taken out at once; one already being sent stays listed until execute_item erases it, and
// is only cancelled here.
ReturnCode Queue::remove(const std::shared_ptr<IQueueItem>& item) {
  if (item == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_stopped) {
      return RETURN_CODE_NOT_ALLOWED;
    }
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "Queue: remove item with type "
             << static_cast<int>(item->get_type()) << log::endl;
    bool found = false;
    for (const auto& executor : _executors) {
      if (executor->pending.erase(item)) {
        log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
                 << "Queue: remove: discard queue item with from executor with connection type "
                 << queue_name_of(executor->connection_type) << log::endl;
        found = true;
        break;
      }
      auto& executing = executor->executing;
      const auto position = std::find(executing.begin(), executing.end(), item);
      if (position != executing.end()) {
        log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
                 << "Queue: remove: canceling queue item on executor with connection type "
                 << queue_name_of(executor->connection_type) << log::endl;
        if (executor->rate_waiting == item) {
          // Nothing was sent: the executor thread drops it when it wakes.
          executor->rate_waiting = nullptr;
          executing.erase(position);
          _condition.notify_all();
        }
        found = true;
        break;
      }
    }
    if (!found) {
      return RETURN_CODE_ITEM_NOT_FOUND;
    }
  }
  item->cancel();
  return RETURN_CODE_SUCCESS;
}

// A change reaches an item when the options are next read: one waiting for its send time keeps the
// rate-limit choice it began with, but its wait-for-response choice is read after that wait.
ReturnCode Queue::set_queue_options(const QueueOptions& options) {
  std::lock_guard<std::mutex> lock(_mutex);
  if (_stopped) {
    return RETURN_CODE_NOT_ALLOWED;
  }
  for (const auto& executor : _executors) {
    executor->options = options;
  }
  return RETURN_CODE_SUCCESS;
}

ReturnCode Queue::set_queue_options(BridgeConnectionType connection_type, const QueueOptions& options) {
  std::lock_guard<std::mutex> lock(_mutex);
  if (_stopped) {
    return RETURN_CODE_NOT_ALLOWED;
  }
  QueueItemExecutor* const executor = find_executor(connection_type);
  if (executor == nullptr) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  executor->options = options;
  return RETURN_CODE_SUCCESS;
}

// Resolves a compound type by preference: with only a REMOTE executor, LOCAL_REMOTE finds no LOCAL
// one and yields REMOTE. With neither the result is null, which push refuses as a wrong parameter.
QueueItemExecutor* Queue::get_queue_item_executor(BridgeConnectionType connection_type) const {
  switch (connection_type) {
    case BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE: {
      QueueItemExecutor* const local = get_queue_item_executor(BRIDGE_CONNECTION_TYPE_LOCAL);
      return local != nullptr ? local : get_queue_item_executor(BRIDGE_CONNECTION_TYPE_REMOTE);
    }
    case BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL: {
      QueueItemExecutor* const remote = get_queue_item_executor(BRIDGE_CONNECTION_TYPE_REMOTE);
      return remote != nullptr ? remote : get_queue_item_executor(BRIDGE_CONNECTION_TYPE_LOCAL);
    }
    default:
      return find_executor(connection_type);
  }
}

// Matches the type exactly, and the first match wins. A queue with just a NONE executor therefore
// gives null for LOCAL.
QueueItemExecutor* Queue::find_executor(BridgeConnectionType connection_type) const {
  for (const auto& executor : _executors) {
    if (executor->connection_type == connection_type) {
      return executor.get();
    }
  }
  return nullptr;
}

// The caller holds the mutex, and cancels the returned items after releasing it. Running items
// come first, then the pending ones in their order; those already being sent also stay in the
// executing list, where execute_item expects them.
QueueItemList Queue::take_items_to_cancel(QueueItemExecutor& executor, const char* action) {
  QueueItemList items;
  for (const auto& item : executor.executing) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "Queue: " << action
             << ": canceling queue item on executor with connection type " << queue_name_of(executor.connection_type)
             << log::endl;
    items.push_back(item);
  }
  if (executor.rate_waiting != nullptr) {
    // Never sent: it leaves the executing list now, the running ones when
    // their tasks end.
    auto& executing = executor.executing;
    // Needs no check for a missing entry: thread_method lists the item as executing before
    // rate_waiting is set, and remove clears both under one lock.
    executing.erase(std::find(executing.begin(), executing.end(), executor.rate_waiting));
    executor.rate_waiting = nullptr;
  }
  QueueItemList pending = executor.pending.release();
  for (auto& item : pending) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "Queue: " << action
             << ": discard queue item with from executor with connection type " << queue_name_of(executor.connection_type)
             << log::endl;
    items.push_back(std::move(item));
  }
  return items;
}

// Holds the mutex except while waiting, cancelling superseded items or executing an item itself.
// After an idle wait or a round of cancelling it starts again from the top, since the queue may
// have been stopped, paused or emptied meanwhile.
void Queue::thread_method(QueueItemExecutor* executor) {
  const RunningScope scope(this, nullptr);
  const BridgeConnectionType type = executor->connection_type;
  std::unique_lock<std::mutex> lock(_mutex);
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "Queue: thread_method: process started for connection type " << queue_name_of(type) << log::endl;
  while (!_stopped) {
    if (_paused || executor->pending.empty()) {
      _condition.wait(lock, [&] { return _stopped || (!_paused && !executor->pending.empty()); });
      continue;
    }
    if (executor->options.get_optimizer_enabled()) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
               << "Queue: thread_method: start optimizing for queue with connection type " << queue_name_of(type)
               << log::endl;
      QueueItemList superseded = _optimizer->optimize(executor->pending.list());
      if (!superseded.empty()) {
        lock.unlock();
        cancel_all(superseded);
        lock.lock();
        continue;
      }
    }
    std::shared_ptr<IQueueItem> item = executor->pending.take_front();
    if (item == nullptr) {
      continue;
    }
    // Listed before its send time has come, so that stop and remove can find an item that is no
    // longer pending but not yet sent.
    executor->executing.push_back(item);
    item->set_connection_type(type);
    const bool limited = !executor->options.get_ignore_sending_too_fast();
    if (!wait_for_send_time(lock, *executor, item, limited)) {
      continue;
    }
    if (limited) {
      // Recorded under the same hold of the lock as the last deadline check, so two executors
      // cannot both use the last free place in the shared rate limiter.
      _rate_limiter.record_sent(*item);
    }
    // Waiting for the response means running the item on this thread, so the executor handles one
    // at a time; otherwise the worker pool may run several together.
    if (executor->options.get_wait_for_repsonse()) {
      lock.unlock();
      execute_item(*executor, item);
      // Released before locking again: if this was the last reference, the item's destructor runs
      // without the mutex.
      item.reset();
      lock.lock();
    } else {
      // The pool closes only after the stop flag was set under this mutex.
      executor->worker_pool->add_task([this, executor, item] { execute_item(*executor, item); });
    }
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "Queue: process stopped for connection type "
           << queue_name_of(type) << log::endl;
}

// Returns true when item may be sent, false when it was taken away. The later of two times counts:
// with the item's own at 200 ms from now and the limiter's at 500 ms, it waits 500 ms. The
// deadline is worked out again after each wait, as another executor may have sent in the meantime.
bool Queue::wait_for_send_time(std::unique_lock<std::mutex>& lock, QueueItemExecutor& executor,
                               const std::shared_ptr<IQueueItem>& item, bool limited) {
  executor.rate_waiting = item;
  for (;;) {
    QueueRateLimiter::TimePoint deadline = item->get_not_before();
    if (limited) {
      deadline = std::max(deadline, _rate_limiter.get_earliest_send_time(*item, executor.connection_type));
    }
    if (deadline <= _clock->steady_now()) {
      break;
    }
    // rate_waiting is the signal between threads: stop, remove and remove_queue_items set it to
    // null under the mutex when they take the item.
    _clock->wait_until(lock, _condition, deadline, [&] { return _stopped || executor.rate_waiting != item; });
    if (_stopped || executor.rate_waiting != item) {
      // Whoever stopped or removed took it out and cancels it.
      return false;
    }
  }
  // From here the item counts as being sent: a removal cancels it but leaves it in the executing
  // list.
  executor.rate_waiting = nullptr;
  return true;
}

// Called without the mutex, on the executor's thread or a worker. The item leaves the executing
// list only after its execute has ended, which is what remove_queue_items relies on.
ReturnCode Queue::execute_item(QueueItemExecutor& executor, const std::shared_ptr<IQueueItem>& item) {
  ReturnCode code;
  {
    const RunningScope scope(this, item.get());
    // An item that throws is logged and counted as failed; the queue's
    // threads go on with the next one.
    code = RETURN_CODE_INTERNAL;
    zubsdk_lib::run_guarded("Queue", [&] { code = item->execute().code; }, log::LOG_COMPONENT_TYPE_CORE);
  }
  bool wait_for_response;  // read under the mutex: set_queue_options replaces the options
  {
    std::lock_guard<std::mutex> lock(_mutex);
    wait_for_response = executor.options.get_wait_for_repsonse();
    auto& executing = executor.executing;
    const auto position = std::find(executing.begin(), executing.end(), item);
    if (position != executing.end()) {
      executing.erase(position);
    } else {
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
               << "Queue: execute task: queue item could not be deleted from the list of executing queue items, "
                  "because it was not found..., queue item type "
               << queue_name_of(item->get_type()) << ", connection type: " << queue_name_of(executor.connection_type)
               << log::endl;
    }
    // An executor that ignores the limits does not report a full bridge queue either, just as it
    // neither asks the limiter nor records its sends.
    if (code == RETURN_CODE_BRIDGE_QUEUE_FULL && !executor.options.get_ignore_sending_too_fast()) {
      _rate_limiter.set_bridge_queue_full();
    }
  }
  _condition.notify_all();
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "Queue: execute task: done executing queue item with result: " << queue_name_of(code)
           << ", queue item type " << queue_name_of(item->get_type())
           << ", connection type: " << queue_name_of(executor.connection_type)
           << ", wait for response: " << (wait_for_response ? 1 : 0) << log::endl;
  return code;
}

}  // namespace zubsdk
