// IQueueItem is one request for a bridge waiting in, or running from, the
// bridge's request queue. The queue, the transactions and the retrievers
// see items through it; QueueItemBase holds what every item has, the item
// kinds add their request.
//
// Items live in shared pointers (an item hands a shared pointer to itself to
// its queue for a retry, and to its transaction), so the interface derives
// from enable_shared_from_this: make every item with make_shared or a
// shared_ptr constructor.
//
// Threads and locks: the queue reads and sets the priority, type, cache
// type, connection types and ignore flag under its own mutex, which is the
// innermost lock of the queue, so those operations take no lock of the item
// (they are atomics) and may be called from any thread. Everything else an
// item guards with its own mutexes, never taken while the queue's is held,
// except where an operation says otherwise.
//
// Ownership: pointers handed in (bridge, queue, connection, objects,
// versions) are borrowed for the call. get_domain_object answers the item's
// own object, valid as long as the item lives.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/QueueItemType.h"
#include "src/domain/types/ReturnCode.h"
#include "src/queue/QueueCacheType.h"
#include "src/queue/queueitem/QueueItemExecutionResult.h"
#include "src/queue/queueitem/QueueItemParserInfo.h"
#include "src/queue/queueitem/QueueItemSerializerInfo.h"
#include "src/utilities/BridgePathMethod.h"
#include "support/chrono/Clock.h"
#include "support/std/Vector.h"

namespace zubsdk_lib {
class ThreadPool;
}  // namespace zubsdk_lib

namespace zubsdk {

class BridgeVersion;
class IBridge;
class IBridgeConnection;
class IDomainObject;
class IQueue;
class ITransactionalQueueItem;
struct BridgeStateUpdate;

class IQueueItem : public std::enable_shared_from_this<IQueueItem> {
 public:
  // Expected ZigBee messages of one execution: (unicast, group).
  using MessageCount = std::pair<int, int>;
  // The top-level names of the request body, sorted and unique; null while
  // unknown (not prepared yet, or no body).
  using BodyNames = std::vector<std::string>;

  virtual ~IQueueItem() = default;

  // When the result is written into the bridge state. set_cache_type stores
  // type only when the item's cache type is still UNSET or force is set, so
  // an executor's default (force false) never overrides the item's own.
  virtual QueueCacheType get_cache_type() const = 0;
  virtual void set_cache_type(QueueCacheType type, bool force) = 0;

  // The connection type the item runs on (LOCAL until a queue sets its
  // executor's type).
  virtual BridgeConnectionType get_connection_type() const = 0;
  virtual void set_connection_type(BridgeConnectionType connection_type) = 0;

  // The connection types the caller allows (one, or LOCAL_REMOTE /
  // REMOTE_LOCAL with the second as fallback).
  virtual BridgeConnectionType get_allowed_connection_types() const = 0;
  virtual void set_allowed_connection_types(BridgeConnectionType connection_types) = 0;

  // Run even when the chosen connection is not connected (retrievers).
  virtual bool get_ignore_connection_state() const = 0;
  virtual void set_ignore_connection_state(bool ignore) = 0;

  virtual QueueItemType get_type() const = 0;
  // Equality with the item's own type; a transaction of any kind also
  // answers true for TRANSACTIONAL, so the queue recognises every one.
  virtual bool is_of_type(QueueItemType type) const = 0;

  // A lower number runs earlier; 5 by default.
  virtual int get_priority() const = 0;
  virtual void set_priority(int priority) = 0;

  // The pool the item's callback is delivered on (shared with the queue that
  // set it; a closed pool drops the delivery). Null: a thread of its own.
  virtual void set_callback_dispatcher(std::shared_ptr<zubsdk_lib::ThreadPool> dispatcher) = 0;

  // Makes the item a member of transaction (null: none), which then gets
  // its result instead of a callback.
  virtual void set_transaction(std::shared_ptr<ITransactionalQueueItem> transaction) = 0;

  // What one execution sends over the bridge's radio; see QueueItemUtil.
  virtual MessageCount get_expected_message_count() const = 0;

  // The top-level names of the request body (see BodyNames), filled when
  // the item is prepared; the optimiser decides with them whether a newer
  // update makes this one redundant. Lock-free for the caller's purposes
  // (a leaf lock), so the queue may read it under its mutex.
  virtual std::shared_ptr<const BodyNames> get_body_names() const = 0;

  // Called by the queue when it accepts the item, on the adding thread;
  // -1 means the item cannot run.
  virtual ReturnCode prepare(IBridge* bridge, IQueue* queue, BridgeConnectionType connection_type) = 0;
  // The item is not to be sent before this time (on its queue's clock): a
  // retry after the bridge said its queue was full waits a little. The
  // clock's epoch (the default) means no wait.
  virtual zubsdk_lib::Clock::SteadyTimePoint get_not_before() const { return {}; }

  // Runs the request and reports; the result of this execution.
  virtual QueueItemExecutionResult execute() = 0;
  // Ends the item without (further) execution; it reports CANCELED once.
  virtual void cancel() = 0;

  // A copy of the stored result of the last execution (sharing its objects).
  virtual QueueItemExecutionResult get_execution_result() const = 0;

  // The item's own object (owned by the item), or null.
  virtual const IDomainObject* get_domain_object() const = 0;
  virtual BridgePathMethod get_bridge_path_method(const IDomainObject* object,
                                                  const BridgeVersion* version) const = 0;
  virtual QueueItemSerializerInfo get_serializer_info(const IDomainObject* object) const = 0;
  virtual QueueItemParserInfo get_parser_info(const IDomainObject* object) const = 0;

  // Hooks of the execution; the base does nothing. updates is the item's
  // list of changes for the bridge state.
  virtual void prepare_cache_updates(const IDomainObject* object, QueueCacheType cache_type,
                                     zubsdk_lib::Vector<BridgeStateUpdate>* updates) = 0;
  virtual void do_pre_execution(IBridge* bridge, const IDomainObject* object, QueueCacheType cache_type,
                                zubsdk_lib::Vector<BridgeStateUpdate>* updates) = 0;
  virtual void do_post_execution(IBridge* bridge, IBridgeConnection* connection, QueueItemExecutionResult* result,
                                 QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) = 0;

  // Merges source into target: codes by the rule of QueueItemBase, errors
  // and objects appended, first bridge resource and answer replaced.
  virtual void merge_execution_results(QueueItemExecutionResult* target, QueueItemExecutionResult source,
                                       bool for_transaction) = 0;
  virtual void merge_execution_results_for_transaction(QueueItemExecutionResult* target,
                                                       QueueItemExecutionResult source) = 0;
  // Drops result's errors and objects (and its first bridge resource).
  virtual void clear_execution_result(QueueItemExecutionResult* result) = 0;

 protected:
  IQueueItem() = default;
  IQueueItem(const IQueueItem&) = default;
  IQueueItem& operator=(const IQueueItem&) = default;
};

}  // namespace zubsdk
