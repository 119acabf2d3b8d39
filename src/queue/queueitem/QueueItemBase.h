// QueueItemBase holds what every queue item has: its connection types, cache
// type, priority, type, callback and callback dispatcher, the transaction it
// belongs to, the result of its last execution and the names of its request
// body. It merges and clears results and delivers a result to the
// application's callback. QueueItem adds the execution of one HTTP request;
// the item kinds add the request of each operation.
//
// Callbacks: an application's callback is borrowed and must live until it
// has been called. A callback the library made for itself (a retriever's)
// may be handed over shared instead; the item and every delivery in flight
// keep it alive. Deliveries run on the callback dispatcher (the queue's
// callback thread) or, with none set, on a new detached thread (on the
// calling thread only when no thread can be started), and never with a lock
// of the item held.
//
// Locks (see IQueueItem.h):
// - the priority, types, cache type and ignore flag are atomics: no lock;
// - the item mutex guards the stored result and the transaction link, and
//   serialises a kind's preparation (item_mutex()); it is never taken with
//   the queue mutex held;
// - a leaf mutex guards the callback dispatcher and the body names: nothing
//   else is locked while it is held, so the queue may read them under its
//   mutex.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "src/domain/object/IBridgeResponseCallback.h"
#include "src/queue/queueitem/IQueueItem.h"

namespace zubsdk {

class QueueItemBase : public IQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "QueueItemBase";
  static constexpr int DEFAULT_PRIORITY = 5;

  ~QueueItemBase() override;

  QueueCacheType get_cache_type() const override { return _cache_type.load(); }
  void set_cache_type(QueueCacheType type, bool force) override;
  BridgeConnectionType get_connection_type() const override { return _connection_type.load(); }
  void set_connection_type(BridgeConnectionType connection_type) override { _connection_type.store(connection_type); }
  BridgeConnectionType get_allowed_connection_types() const override { return _allowed_connection_types.load(); }
  void set_allowed_connection_types(BridgeConnectionType connection_types) override {
    _allowed_connection_types.store(connection_types);
  }
  bool get_ignore_connection_state() const override { return _ignore_connection_state.load(); }
  void set_ignore_connection_state(bool ignore) override { _ignore_connection_state.store(ignore); }
  QueueItemType get_type() const override { return _type.load(); }
  bool is_of_type(QueueItemType type) const override { return type == _type.load(); }
  int get_priority() const override { return _priority.load(); }
  void set_priority(int priority) override { _priority.store(priority); }

  void set_callback_dispatcher(std::shared_ptr<zubsdk_lib::ThreadPool> dispatcher) override;
  std::shared_ptr<zubsdk_lib::ThreadPool> get_callback_dispatcher() const;

  void set_transaction(std::shared_ptr<ITransactionalQueueItem> transaction) override;
  // The transaction the item belongs to, or null.
  std::shared_ptr<ITransactionalQueueItem> get_transaction() const;

  // From the item's type and object (QueueItemUtil).
  MessageCount get_expected_message_count() const override;

  std::shared_ptr<const BodyNames> get_body_names() const override;

  QueueItemExecutionResult get_execution_result() const override;

  // Hooks: nothing here.
  void prepare_cache_updates(const IDomainObject* object, QueueCacheType cache_type,
                             zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;
  void do_pre_execution(IBridge* bridge, const IDomainObject* object, QueueCacheType cache_type,
                        zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;
  void do_post_execution(IBridge* bridge, IBridgeConnection* connection, QueueItemExecutionResult* result,
                         QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;

  // Code: the target takes the source's when it has none yet (NOT_EXECUTED)
  // or the merge is not for a transaction. For a transaction, a CANCELED
  // target stays CANCELED; otherwise a CANCELED source makes it CANCELED,
  // any other failing source ERROR, and a success leaves it. Errors and
  // objects are appended; the first bridge resource and the answer become
  // the source's; the retry flag stays. A null target: nothing.
  void merge_execution_results(QueueItemExecutionResult* target, QueueItemExecutionResult source,
                               bool for_transaction) override;
  void merge_execution_results_for_transaction(QueueItemExecutionResult* target,
                                               QueueItemExecutionResult source) override;
  // Empties the errors and objects and drops the first bridge resource.
  void clear_execution_result(QueueItemExecutionResult* result) override;
  // Empties the errors only.
  static void clear_errors_from_result(QueueItemExecutionResult* result);

  // Delivers result to callback: clones of its CLIP responses and errors
  // (the result keeps its own) in owning lists, with bridge (borrowed; valid
  // while the application keeps it) and the result's code, as a task on the
  // callback dispatcher, or on a new detached thread when none is set.
  // Logs "<class> type <type>: handle_callback: execute callback" before and
  // "...: done executing callback" after the call. A null callback: nothing.
  // When callback is the item's shared callback, the delivery shares it.
  void dispatch_callback(IBridge* bridge, IBridgeResponseCallback* callback, const QueueItemExecutionResult& result);

  // The callback given at construction (borrowed or shared), or null.
  IBridgeResponseCallback* get_callback() const { return _callback; }

  // The concrete class's name, which starts every log line of the item.
  const std::string& get_class_name() const { return _class_name; }

 protected:
  // allowed_connection_types: what the caller allows. callback is borrowed.
  QueueItemBase(IBridgeResponseCallback* callback, BridgeConnectionType allowed_connection_types);
  // callback is shared: the library's own callback, kept alive by the item
  // and by every delivery in flight.
  QueueItemBase(std::shared_ptr<IBridgeResponseCallback> callback, BridgeConnectionType allowed_connection_types);

  // For the kinds' constructors.
  void set_type(QueueItemType type) { _type.store(type); }
  void set_class_name(std::string class_name) { _class_name = std::move(class_name); }

  // Replaces the body names (sorted and made unique here).
  void set_body_names(BodyNames names);

  // Replaces the stored result; under the item mutex.
  void set_execution_result(QueueItemExecutionResult result);

  // The item mutex, for a kind's preparation and execution state.
  std::mutex& item_mutex() const { return _mutex; }

  // "<class name> type <QueueItemType name>", the start of every log line.
  std::string log_prefix() const;

 private:
  std::atomic<QueueCacheType> _cache_type{QUEUE_CACHE_TYPE_UNSET};
  std::atomic<BridgeConnectionType> _connection_type{BRIDGE_CONNECTION_TYPE_LOCAL};
  std::atomic<BridgeConnectionType> _allowed_connection_types;
  std::atomic<bool> _ignore_connection_state{false};
  std::atomic<int> _priority{DEFAULT_PRIORITY};
  std::atomic<QueueItemType> _type{static_cast<QueueItemType>(0)};

  IBridgeResponseCallback* const _callback;                       // borrowed, or _shared_callback's
  const std::shared_ptr<IBridgeResponseCallback> _shared_callback;  // set when the library's own

  mutable std::mutex _mutex;  // the item mutex: guards _execution_result and _transaction
  QueueItemExecutionResult _execution_result;
  std::shared_ptr<ITransactionalQueueItem> _transaction;

  mutable std::mutex _leaf_mutex;  // guards _callback_dispatcher and _body_names; innermost
  std::shared_ptr<zubsdk_lib::ThreadPool> _callback_dispatcher;
  std::shared_ptr<const BodyNames> _body_names;

  std::string _class_name = CLASS_NAME;  // set by the kind's constructor only
};

}  // namespace zubsdk
