/*
 * Holds the state that several threads share about one queue item, folds execution results
 * together and hands a finished result to the application's callback. Shared pointers are swapped
 * or copied under one of two mutexes, so a reader keeps what it got even if the value is replaced
 * a moment later. A delivery gathers the callback, the code and cloned lists into one task, which
 * goes to the dispatcher if one is set and to a detached thread otherwise. The execution hooks are
 * empty here, so a kind overrides just those it needs.
 */
#include "src/queue/queueitem/QueueItemBase.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <thread>
#include <utility>

#include "src/EnumNames.h"
#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/queue/queueitem/QueueItemUtil.h"
#include "src/queue/queueitem/transaction/ITransactionalQueueItem.h"
#include "support/logging/Log.h"
#include "support/threading/ThreadGuard.h"
#include "support/threading/ThreadPool.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

// _shared_callback stays null on this path, so deliveries carry the bare pointer and do nothing to
// extend the callback's life.
QueueItemBase::QueueItemBase(IBridgeResponseCallback* callback, BridgeConnectionType allowed_connection_types)
    : _allowed_connection_types(allowed_connection_types), _callback(callback) {}

// callback.get() is read before the move because members are initialised in declaration order and
// _callback is declared ahead of _shared_callback. Swapping those two declarations would leave
// _callback null.
QueueItemBase::QueueItemBase(std::shared_ptr<IBridgeResponseCallback> callback,
                             BridgeConnectionType allowed_connection_types)
    : _allowed_connection_types(allowed_connection_types),
      _callback(callback.get()),
      _shared_callback(std::move(callback)) {}

QueueItemBase::~QueueItemBase() = default;

void QueueItemBase::set_cache_type(QueueCacheType type, bool force) {
  if (force) {
    _cache_type.store(type);
    return;
  }
  QueueCacheType unset = QUEUE_CACHE_TYPE_UNSET;
  // The exchange succeeds only while the type is still UNSET, so without force the first real type
  // wins and later calls change nothing. On failure the current value is written into unset, which
  // is why a local variable is needed; it is then ignored.
  _cache_type.compare_exchange_strong(unset, type);
}

void QueueItemBase::set_callback_dispatcher(std::shared_ptr<zubsdk_lib::ThreadPool> dispatcher) {
  std::lock_guard<std::mutex> lock(_leaf_mutex);
  _callback_dispatcher = std::move(dispatcher);
}

std::shared_ptr<zubsdk_lib::ThreadPool> QueueItemBase::get_callback_dispatcher() const {
  std::lock_guard<std::mutex> lock(_leaf_mutex);
  return _callback_dispatcher;
}

void QueueItemBase::set_transaction(std::shared_ptr<ITransactionalQueueItem> transaction) {
  std::shared_ptr<ITransactionalQueueItem> previous;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    previous = std::exchange(_transaction, std::move(transaction));
  }
  // previous may be the last owner of a transaction, whose destruction
  // takes its own locks: let it go outside the item mutex.
}

std::shared_ptr<ITransactionalQueueItem> QueueItemBase::get_transaction() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _transaction;
}

IQueueItem::MessageCount QueueItemBase::get_expected_message_count() const {
  const QueueItemType type = get_type();
  const int count = QueueItemUtil::get_zigbee_messages_count(type, get_domain_object());
  // At most one side is non-zero: with a count of 2, a unicast type gives {2, 0} and a group type
  // {0, 2}.
  switch (QueueItemUtil::get_zigbee_messages_type(type)) {
    case QueueItemUtil::ZIGBEE_MESSAGES_TYPE_UNICAST:
      return {count, 0};
    case QueueItemUtil::ZIGBEE_MESSAGES_TYPE_GROUP:
      return {0, count};
    default:
      return {0, 0};
  }
}

void QueueItemBase::set_body_names(BodyNames names) {
  // unique removes only neighbouring duplicates, so the sort has to come first: {b, a, b} becomes
  // {a, b, b} and then {a, b}.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  // The list is built before the lock is taken and is never changed afterwards, so a reader that
  // still holds the earlier list can go on using it without a lock.
  auto shared = std::make_shared<const BodyNames>(std::move(names));
  std::lock_guard<std::mutex> lock(_leaf_mutex);
  _body_names = std::move(shared);
}

std::shared_ptr<const IQueueItem::BodyNames> QueueItemBase::get_body_names() const {
  std::lock_guard<std::mutex> lock(_leaf_mutex);
  return _body_names;
}

QueueItemExecutionResult QueueItemBase::get_execution_result() const {
  std::lock_guard<std::mutex> lock(_mutex);
  // The copy is complete before the lock is released, so a caller never sees a half-replaced
  // result.
  return _execution_result;
}

void QueueItemBase::set_execution_result(QueueItemExecutionResult result) {
  QueueItemExecutionResult previous;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    previous = std::exchange(_execution_result, std::move(result));
  }
  // The objects of previous may be freed here, outside the item mutex.
}

// Leaves updates untouched, so a kind without an override adds no cache changes here.
void QueueItemBase::prepare_cache_updates(const IDomainObject* /*object*/, QueueCacheType /*cache_type*/,
                                          zubsdk_lib::Vector<BridgeStateUpdate>* /*updates*/) {}

void QueueItemBase::do_pre_execution(IBridge* /*bridge*/, const IDomainObject* /*object*/,
                                     QueueCacheType /*cache_type*/,
                                     zubsdk_lib::Vector<BridgeStateUpdate>* /*updates*/) {}

void QueueItemBase::do_post_execution(IBridge* /*bridge*/, IBridgeConnection* /*connection*/,
                                      QueueItemExecutionResult* /*result*/, QueueCacheType /*cache_type*/,
                                      zubsdk_lib::Vector<BridgeStateUpdate>* /*updates*/) {}

void QueueItemBase::merge_execution_results(QueueItemExecutionResult* target, QueueItemExecutionResult source,
                                            bool for_transaction) {
  if (target == nullptr) {
    return;
  }
  // Merging SUCCESS, ERROR, SUCCESS for a transaction that starts at NOT_EXECUTED gives SUCCESS,
  // then ERROR, and stays at ERROR. The first merge takes the code exactly as it is; only later
  // failures are reduced to ERROR or CANCELED.
  if (target->code == RETURN_CODE_NOT_EXECUTED || !for_transaction) {
    target->code = source.code;
  } else if (target->code != RETURN_CODE_CANCELED && source.code != RETURN_CODE_SUCCESS) {
    target->code = source.code == RETURN_CODE_CANCELED ? RETURN_CODE_CANCELED : RETURN_CODE_ERROR;
  }
  target->errors.insert(target->errors.end(), std::make_move_iterator(source.errors.begin()),
                        std::make_move_iterator(source.errors.end()));
  target->objects.insert(target->objects.end(), std::make_move_iterator(source.objects.begin()),
                         std::make_move_iterator(source.objects.end()));
  // Both are overwritten even when the source holds null, so the order of merges matters: the last
  // source decides them.
  target->first_bridge_resource = std::move(source.first_bridge_resource);
  target->http_response = std::move(source.http_response);
}

void QueueItemBase::merge_execution_results_for_transaction(QueueItemExecutionResult* target,
                                                            QueueItemExecutionResult source) {
  merge_execution_results(target, std::move(source), true);
}

// The code, the HTTP answer and the retry flag are left as they were, so a caller that reuses the
// result must set those itself.
void QueueItemBase::clear_execution_result(QueueItemExecutionResult* result) {
  if (result == nullptr) {
    return;
  }
  clear_errors_from_result(result);
  result->objects.clear();
  result->first_bridge_resource.reset();
}

void QueueItemBase::clear_errors_from_result(QueueItemExecutionResult* result) {
  if (result != nullptr) {
    result->errors.clear();
  }
}

std::string QueueItemBase::log_prefix() const {
  const char* type_name = EnumNames::lookup(get_type());
  // The lookup may find no name for a type, and appending a null character pointer to a string is
  // undefined, hence the replacement text.
  return _class_name + " type " + (type_name != nullptr ? type_name : log::LOG_NULLPTR);
}

void QueueItemBase::dispatch_callback(IBridge* bridge, IBridgeResponseCallback* callback,
                                      const QueueItemExecutionResult& result) {
  // Past this check callback is non-null, so it cannot match an empty _shared_callback in the
  // comparison below.
  if (callback == nullptr) {
    return;
  }
  // A library-made callback travels shared, so it outlives the item if the
  // delivery does.
  std::shared_ptr<IBridgeResponseCallback> keep_alive = callback == _shared_callback.get() ? _shared_callback : nullptr;
  // The lists are cloned now, on the calling thread, so the task holds no reference to result and
  // the caller may change or destroy it after this returns. The lambda is mutable because the call
  // moves the lists out, which also means a delivery must run only once.
  auto delivery = [prefix = log_prefix(), callback, keep_alive = std::move(keep_alive), bridge, code = result.code,
                   responses = QueueItemUtil::get_and_clone_clip_responses(result.objects),
                   errors = QueueItemUtil::clone_errors(result.errors)]() mutable {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << prefix
             << ": handle_callback: execute callback" << log::endl;
    // Runs on a library thread (or the caller's): a throwing callback is logged.
    zubsdk_lib::run_guarded(
        prefix.c_str(), [&] { (*callback)(bridge, code, std::move(responses), std::move(errors)); },
        log::LOG_COMPONENT_TYPE_CORE);
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << prefix
             << ": handle_callback: done executing callback" << log::endl;
  };

  // The local copy keeps the pool alive until the task is added, even if another thread replaces
  // the dispatcher meanwhile, and the leaf mutex is already released by then.
  if (auto dispatcher = get_callback_dispatcher()) {
    // A closed pool drops the delivery (the queue has stopped).
    dispatcher->add_task(std::move(delivery));
    return;
  }
  // A thread of its own, counted with the dispatcher's detached deliveries.
  // The delivery holds the result's lists and moves only; a shared pointer
  // makes it copyable for the std::function.
  auto shared_delivery = std::make_shared<decltype(delivery)>(std::move(delivery));
  BridgeResponseDispatcher::dispatch_detached([shared_delivery] { (*shared_delivery)(); });
}

}  // namespace zubsdk
