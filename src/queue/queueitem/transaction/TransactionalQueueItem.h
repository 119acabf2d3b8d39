// TransactionalQueueItem is a queue item that sends nothing itself: when the
// queue prepares it, it builds its members (commits); the queue then calls
// commit, which puts the members on the same queue. The members run as
// ordinary items but report to the transaction, which merges their results,
// applies their cache updates in one step and answers its own callback once,
// when every member has finished. There is no rollback: members that
// succeeded stay done when others fail.
//
// Exactly one answer: completion is decided under the transaction's mutex
// with a finished flag, only while no member's handler runs (a handler may
// add members); notices after completion, or from an item that is no
// member, are logged and ignored. A transaction that never commits answers
// once too: RETURN_CODE_ERROR with one SDKError when it built no member, and
// RETURN_CODE_CANCELED when the queue refused it for another reason. After
// commit, cancel only logs: the members stay on the queue.
//
// A transaction placed as a member of another one reports its merged result
// (and its being prepared) to the outer transaction like any member.
//
// Ownership and lifetime: each member holds the transaction by shared
// pointer, the transaction holds its members through the commits until it
// completes; the members are released after the mutex is (an item's
// destructor takes the item's own execution mutex).
//
// Locks: the transaction mutex sits between the members' item locks and the
// bridge-state lock (see Queue.h). Members' handlers and queue calls run
// without it.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "src/domain/object/IDomainObject.h"
#include "src/queue/queueitem/DomainObjectBaseQueueItem.h"
#include "src/queue/queueitem/transaction/ITransactionalQueueItem.h"
#include "src/queue/queueitem/transaction/QueueItemCommit.h"
#include "src/queue/queueitem/transaction/QueueItemConfig.h"
#include "support/std/Vector.h"

namespace zubsdk {

class TransactionalQueueItem : public DomainObjectBaseQueueItem, public ITransactionalQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "TransactionalQueueItem";

  using Commits = std::vector<std::shared_ptr<QueueItemCommit>>;

  // object is cloned (null stays null); callback is borrowed.
  TransactionalQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                         IBridgeResponseCallback* callback);
  ~TransactionalQueueItem() override;

  // Builds the members; RETURN_CODE_ERROR (and the queue refuses the
  // transaction) when there is none.
  ReturnCode prepare(IBridge* bridge, IQueue* queue, BridgeConnectionType connection_type) override;
  // Never runs a transaction: RETURN_CODE_NOT_SUPPORTED.
  QueueItemExecutionResult execute() override;
  void cancel() override;
  // Its own type or TRANSACTIONAL.
  bool is_of_type(QueueItemType type) const override;

  BridgePathMethod get_bridge_path_method(const IDomainObject* object, const BridgeVersion* version) const override;
  QueueItemSerializerInfo get_serializer_info(const IDomainObject* object) const override;
  QueueItemParserInfo get_parser_info(const IDomainObject* object) const override;

  // ITransactionalQueueItem.
  void commit() override;
  void on_queue_item_committed(const std::shared_ptr<IQueueItem>& member, QueueCacheType cache_type,
                               const zubsdk_lib::Vector<BridgeStateUpdate>& updates) override;
  void on_queue_item_finished(const std::shared_ptr<IQueueItem>& member, QueueItemExecutionResult result,
                              QueueCacheType cache_type,
                              const zubsdk_lib::Vector<BridgeStateUpdate>& updates) override;

  // Appends a member (not committed, NOT_EXECUTED) whose result goes to
  // callback (none: nothing).
  void add_commit(std::shared_ptr<IQueueItem> member);
  void add_commit(std::shared_ptr<IQueueItem> member, QueueItemCommit::Callback callback);
  // Gives member the config's connection types, ignore flag, cache type
  // (not forced) and priority.
  static void set_config_on_queue_item(const QueueItemConfig& config, IQueueItem& member);
  // True when every commit is committed / has a result (true for none).
  static bool all_queue_items_committed(const Commits& commits);
  static bool all_queue_items_executed(const Commits& commits);

  // The number of members so far.
  std::size_t get_commit_count() const;

 protected:
  // For the kinds: their type and class name.
  TransactionalQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                         IBridgeResponseCallback* callback, QueueItemType type, const char* class_name);

  // Builds the members with add_commit; the base builds none. Runs in
  // prepare, after bridge and queue are known.
  virtual void prepare_commits();
  // The config from the transaction's current settings.
  QueueItemConfig make_config() const;

  IBridge* get_prepared_bridge() const { return _bridge.load(); }

 private:
  // Completes when every member has a result and no handler runs; returns
  // the members to release once the lock is gone.
  Commits complete_if_done(std::unique_lock<std::mutex>& lock, QueueCacheType cache_type);
  // Answers the transaction's callback, or its outer transaction.
  void report(const QueueItemExecutionResult& result);

  std::atomic<IBridge*> _bridge{nullptr};
  std::atomic<IQueue*> _queue{nullptr};

  mutable std::mutex _mutex;  // the transaction mutex: guards everything below
  Commits _commits;
  QueueItemExecutionResult _merged;
  zubsdk_lib::Vector<BridgeStateUpdate> _updates;
  int _handlers_running = 0;
  bool _prepare_failed = false;
  bool _committed = false;
  bool _finished = false;
};

}  // namespace zubsdk
