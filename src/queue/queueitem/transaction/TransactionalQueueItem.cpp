/*
 * Runs several queue items as one and gives a single report for them. prepare gathers the members,
 * commit adds them to the queue, and each member then calls on_queue_item_committed and
 * on_queue_item_finished; the last result makes complete_if_done write the cache and report.
 * _mutex guards the commit list, the merged result, the collected updates and the state flags. It
 * is released around calls to the queue, member handlers and the final report, since these can
 * lead back into the transaction. _finished is set by either cancel or completion, so only one of
 * them reports.
 */
#include "src/queue/queueitem/transaction/TransactionalQueueItem.h"

#include <algorithm>
#include <utility>

#include "src/domain/object/error/SDKError.h"
#include "src/queue/IQueue.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

TransactionalQueueItem::TransactionalQueueItem(const IDomainObject* object,
                                               BridgeConnectionType allowed_connection_types,
                                               IBridgeResponseCallback* callback)
    : TransactionalQueueItem(object, allowed_connection_types, callback, QUEUE_ITEM_TYPE_TRANSACTIONAL, CLASS_NAME) {}

TransactionalQueueItem::TransactionalQueueItem(const IDomainObject* object,
                                               BridgeConnectionType allowed_connection_types,
                                               IBridgeResponseCallback* callback, QueueItemType type,
                                               const char* class_name)
    : DomainObjectBaseQueueItem(object, allowed_connection_types, callback) {
  set_type(type);
  set_class_name(class_name);
}

TransactionalQueueItem::~TransactionalQueueItem() {
  // Released outside the mutex: a member's destructor takes its own locks.
  Commits commits;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // The swap empties the field under the lock, while the local list, declared outside the block,
    // is destroyed after the lock is gone.
    commits.swap(_commits);
  }
}

// A subclass with its own type still answers true for the general one: the compound light update
// matches both QUEUE_ITEM_TYPE_TRANSACTIONAL and its own type.
bool TransactionalQueueItem::is_of_type(QueueItemType type) const {
  return type == QUEUE_ITEM_TYPE_TRANSACTIONAL || type == get_type();
}

// A transaction sends no request of its own, so path, serializer and parser are left at their
// defaults.
BridgePathMethod TransactionalQueueItem::get_bridge_path_method(const IDomainObject* /*object*/,
                                                                const BridgeVersion* /*version*/) const {
  return {};
}

QueueItemSerializerInfo TransactionalQueueItem::get_serializer_info(const IDomainObject* /*object*/) const {
  return {};
}

QueueItemParserInfo TransactionalQueueItem::get_parser_info(const IDomainObject* /*object*/) const { return {}; }

QueueItemConfig TransactionalQueueItem::make_config() const {
  QueueItemConfig config;
  config.allowed_connection_types = get_allowed_connection_types();
  config.ignore_connection_state = get_ignore_connection_state();
  config.cache_type = get_cache_type();
  config.priority = get_priority();
  return config;
}

// The base version adds nothing; its members must have been added through add_commit before
// prepare. Subclasses build theirs here.
void TransactionalQueueItem::prepare_commits() {}

ReturnCode TransactionalQueueItem::prepare(IBridge* bridge, IQueue* queue, BridgeConnectionType connection_type) {
  _bridge.store(bridge);
  _queue.store(queue);
  set_connection_type(connection_type);
  // Called without _mutex, because add_commit takes it and a std::mutex cannot be locked twice by
  // one thread.
  prepare_commits();
  bool empty;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    empty = _commits.empty();
    // Remembered for cancel, which then reports RETURN_CODE_ERROR with an explanation instead of
    // RETURN_CODE_CANCELED.
    _prepare_failed = empty;
  }
  if (empty) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": prepare: no queue items prepared, cancel transaction" << log::endl;
    return RETURN_CODE_ERROR;
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << ": prepare: preparing transaction" << log::endl;
  // A nested transaction tells the outer one that it is prepared. The update list is empty because
  // this transaction applies its members' updates itself.
  if (std::shared_ptr<ITransactionalQueueItem> outer = get_transaction()) {
    outer->on_queue_item_committed(shared_from_this(), get_cache_type(), {});
  }
  return RETURN_CODE_SUCCESS;
}

QueueItemExecutionResult TransactionalQueueItem::execute() {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << ": execute: can not execute transaction directly. It happens automatically after prepare" << log::endl;
  QueueItemExecutionResult result;
  result.code = RETURN_CODE_NOT_SUPPORTED;
  return result;
}

void TransactionalQueueItem::cancel() {
  QueueItemExecutionResult result;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // Once commit has run, members may already be in the queue, so a cancel is only logged and
    // their results decide the outcome.
    if (_committed || _finished) {
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix() << ": cancel: not supported"
               << log::endl;
      return;
    }
    // Refused by the queue before any member went out: answered once here,
    // since nothing else ever will.
    _finished = true;
    if (_prepare_failed) {
      result.code = RETURN_CODE_ERROR;
      result.errors.push_back(std::make_shared<SDKError>(RETURN_CODE_ERROR, "no queue items prepared"));
    } else {
      result.code = RETURN_CODE_CANCELED;
    }
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << ": cancel: transaction refused before commit, code: " << static_cast<int>(result.code) << log::endl;
  report(result);
}

void TransactionalQueueItem::commit() {
  IQueue* const queue = _queue.load();
  Commits to_add;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // A transaction that was cancelled adds none of its members.
    if (_finished) {
      return;
    }
    _committed = true;
    for (const auto& commit : _commits) {
      // Testing both flags makes a repeated commit pick up only new members. If three are already
      // queued and a handler adds a fourth, the next commit adds just that one.
      if (!commit->committed && !commit->queued) {
        commit->queued = true;
        to_add.push_back(commit);
      }
    }
  }
  // This pointer shares ownership with the item but points at its transaction interface, so a
  // member holding it keeps the whole transaction alive. It requires that the transaction is
  // itself held by a shared pointer.
  const std::shared_ptr<ITransactionalQueueItem> self(shared_from_this(), this);
  for (const auto& commit : to_add) {
    // Set before the member goes to the queue, since it reports its preparation and its result
    // through this pointer.
    commit->item->set_transaction(self);
    // A refused member is cancelled by the queue and reports CANCELED.
    if (queue != nullptr) {
      queue->add(commit->item);
    } else {
      // With no queue stored the member is cancelled instead, the same treatment as a refusal by
      // the queue.
      commit->item->cancel();
    }
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": commit: added queue item with type " << static_cast<int>(commit->item->get_type())
             << " to the queue for execution" << log::endl;
  }
}

void TransactionalQueueItem::on_queue_item_committed(const std::shared_ptr<IQueueItem>& member,
                                                     QueueCacheType cache_type,
                                                     const zubsdk_lib::Vector<BridgeStateUpdate>& updates) {
  std::lock_guard<std::mutex> lock(_mutex);
  // Members already marked are not matched, so a second call for the same member is logged and its
  // updates are not collected again.
  const auto found = std::find_if(_commits.begin(), _commits.end(), [&](const auto& commit) {
    return commit->item == member && !commit->committed;
  });
  if (found == _commits.end()) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": on_queue_item_committed: not a member of this transaction, ignored" << log::endl;
    return;
  }
  (*found)->committed = true;
  // For other cache types only the mark matters here; AFTER_EXECUTION updates are collected when
  // the member finishes.
  if (cache_type != QUEUE_CACHE_TYPE_DIRECT) {
    return;
  }
  for (const BridgeStateUpdate& update : updates) {
    _updates.push_back(update);
  }
  // Earlier members only store their updates. With three members the first two calls collect, and
  // the third applies the whole list.
  if (all_queue_items_committed(_commits)) {
    // Every member's direct changes reach the bridge state in one step,
    // before any member has run.
    const QueueItemExecutionResult merged = _merged;
    update_cache(_bridge.load(), nullptr, merged, QUEUE_CACHE_TYPE_DIRECT, &_updates);
  }
}

void TransactionalQueueItem::on_queue_item_finished(const std::shared_ptr<IQueueItem>& member,
                                                    QueueItemExecutionResult result, QueueCacheType cache_type,
                                                    const zubsdk_lib::Vector<BridgeStateUpdate>& updates) {
  // Declared outside the locked block so that the released members are destroyed after the mutex
  // has been unlocked.
  Commits released;
  {
    std::unique_lock<std::mutex> lock(_mutex);
    if (_finished) {
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
               << ": on_queue_item_finished: transaction already finished, result ignored" << log::endl;
      return;
    }
    // NOT_EXECUTED marks a member still waited for, so a second result from the same member finds
    // no match and is ignored.
    const auto found = std::find_if(_commits.begin(), _commits.end(), [&](const auto& commit) {
      return commit->item == member && commit->result.code == RETURN_CODE_NOT_EXECUTED;
    });
    if (found == _commits.end()) {
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
               << ": on_queue_item_finished: not a member of this transaction, result ignored" << log::endl;
      return;
    }
    // A copy of the shared pointer is needed: while the mutex is released the handler may add
    // members, which can move the list's storage and invalidate the iterator.
    const std::shared_ptr<QueueItemCommit> commit = *found;
    merge_execution_results_for_transaction(&_merged, result);
    commit->result = result;
    // Storing NOT_EXECUTED would leave the member marked as pending, and all_queue_items_executed
    // could not become true.
    if (commit->result.code == RETURN_CODE_NOT_EXECUTED) {
      // A member that finished without running still counts as finished.
      commit->result.code = RETURN_CODE_ERROR;
    }
    if (cache_type == QUEUE_CACHE_TYPE_AFTER_EXECUTION) {
      for (const BridgeStateUpdate& update : updates) {
        _updates.push_back(update);
      }
    }
    // The handler may add and commit members, whose preparation takes this
    // mutex: it runs without it, and nothing completes meanwhile.
    ++_handlers_running;
    lock.unlock();
    commit->callback(member, std::move(result));
    lock.lock();
    --_handlers_running;
    // If B finishes while A's handler still runs, the count is 1 and B's call completes nothing.
    // When A's handler returns, the count drops to 0 and A's call completes the transaction.
    released = complete_if_done(lock, cache_type);
  }
}

// Must be entered with the lock held and returns with it held, although it is released in between
// for the report. The returned list carries the members out to the caller, which lets go of them
// after unlocking.
TransactionalQueueItem::Commits TransactionalQueueItem::complete_if_done(std::unique_lock<std::mutex>& lock,
                                                                         QueueCacheType cache_type) {
  Commits released;
  if (_finished || _handlers_running != 0 || !all_queue_items_executed(_commits)) {
    return released;
  }
  // Set before the lock is released, so calls that arrive during the report are turned away.
  _finished = true;
  const QueueItemExecutionResult merged = _merged;
  // With AFTER_EXECUTION every member's changes reach the bridge state in
  // one step, whatever the codes; direct ones were applied when committed.
  if (cache_type == QUEUE_CACHE_TYPE_AFTER_EXECUTION) {
    update_cache(_bridge.load(), nullptr, merged, cache_type, &_updates);
  }
  _updates.clear();
  released.swap(_commits);
  lock.unlock();
  report(merged);
  lock.lock();
  return released;
}

// An outer transaction takes precedence: a nested one reports to it and does not use its own
// callback. With neither present the result goes nowhere.
void TransactionalQueueItem::report(const QueueItemExecutionResult& result) {
  if (std::shared_ptr<ITransactionalQueueItem> outer = get_transaction()) {
    outer->on_queue_item_finished(shared_from_this(), result, get_cache_type(), {});
  } else if (get_callback() != nullptr) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": execute_internal: call the callback" << log::endl;
    dispatch_callback(_bridge.load(), get_callback(), result);
  }
}

void TransactionalQueueItem::add_commit(std::shared_ptr<IQueueItem> member) {
  add_commit(std::move(member), [](const std::shared_ptr<IQueueItem>&, QueueItemExecutionResult) {});
}

void TransactionalQueueItem::add_commit(std::shared_ptr<IQueueItem> member, QueueItemCommit::Callback callback) {
  // A null member is dropped, as an entry without an item could not report and would stay pending.
  if (member == nullptr) {
    return;
  }
  auto commit = std::make_shared<QueueItemCommit>();
  commit->item = std::move(member);
  // An empty function is replaced by one that does nothing, because on_queue_item_finished calls
  // the handler without testing it, and calling an empty std::function throws.
  commit->callback = callback ? std::move(callback)
                              : [](const std::shared_ptr<IQueueItem>&, QueueItemExecutionResult) {};
  std::lock_guard<std::mutex> lock(_mutex);
  // The new entry starts as NOT_EXECUTED, so a member added from a handler keeps the transaction
  // open until it has finished too.
  _commits.push_back(std::move(commit));
}

// Overwrites whatever the member had, so that all members configured this way run under the
// transaction's own settings.
void TransactionalQueueItem::set_config_on_queue_item(const QueueItemConfig& config, IQueueItem& member) {
  member.set_allowed_connection_types(config.allowed_connection_types);
  member.set_ignore_connection_state(config.ignore_connection_state);
  member.set_cache_type(config.cache_type, false);
  member.set_priority(config.priority);
}

// True for an empty list as well, as is the test below; prepare refuses a transaction without
// members. Both read the list without locking, so the caller must hold _mutex.
bool TransactionalQueueItem::all_queue_items_committed(const Commits& commits) {
  return std::all_of(commits.begin(), commits.end(), [](const auto& commit) { return commit->committed; });
}

bool TransactionalQueueItem::all_queue_items_executed(const Commits& commits) {
  return std::all_of(commits.begin(), commits.end(),
                     [](const auto& commit) { return commit->result.code != RETURN_CODE_NOT_EXECUTED; });
}

// Counts members whether or not they have finished. Completion empties the list, after which the
// answer is 0.
std::size_t TransactionalQueueItem::get_commit_count() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _commits.size();
}

}  // namespace zubsdk
