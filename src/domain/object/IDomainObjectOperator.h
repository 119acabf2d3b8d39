// IDomainObjectOperator is what the model and the request queue need of a
// bridge: queue an operation on a model object, reach the request queue and
// the best connection, and run or cancel the fetch of one object. Being a
// bridge means implementing it: model code (fetch, device writes, group
// apply) and the queue reach the bridge through this interface and never cast
// to the concrete bridge class. Internal to the library.
//
// An implementer also makes itself known under its IBridge part with
// DomainObjectOperatorLink::create when it is built, and invalidates that
// link as its destruction starts (before anything it needs for a cancel is
// gone). as_domain_object_operator finds it through the link.
//
// Threads: called from application threads and from the queue's threads; the
// implementer states its locks. Pointers handed in are borrowed for the call
// unless an operation says otherwise.
#pragma once

#include <memory>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/OperationType.h"

namespace zubsdk {

class IBridge;
class IBridgeConnection;
class IBridgeResponseCallback;
class IDomainObject;
class IQueue;
class IQueueItem;
class FetchOperationMetaData;

class IDomainObjectOperator {
 public:
  virtual ~IDomainObjectOperator() = default;

  // Queues operation on object (the queue item keeps its own copy of object,
  // so the caller may delete it when this returns). Refusals are answered on
  // the caller's thread through BridgeResponseDispatcher; other outcomes
  // later through callback. When queue_item is not null it receives the
  // queued item.
  virtual void perform_operation(OperationType operation, const IDomainObject* object,
                                 BridgeConnectionType connection_type, IBridgeResponseCallback* callback,
                                 std::shared_ptr<IQueueItem>* queue_item) = 0;

  // The request queue, owned by the operator; null when it has none.
  virtual IQueue* get_queue() = 0;

  // The connection to use for connection_type (borrowed, owned by the
  // operator), or null. Unless ignore_state is set, a candidate that is not
  // connected counts only when it is authenticated.
  virtual IBridgeConnection* get_best_bridge_connection(BridgeConnectionType connection_type,
                                                        bool ignore_state) = 0;

  // Starts the fetch of object; called by DomainObject::fetch under the
  // object's fetch-record lock. *metadata is the object's shared record of
  // its fetches, created here on first use. A running fetch answers
  // RETURN_CODE_BUSY at once; DomainObject::fetch finds that out itself
  // first and answers it after releasing its lock, so only other callers meet
  // this answer. The object changes on the queue's callback thread when
  // the reply arrives; callback then gets the result on a new thread.
  virtual void fetch_internal(IDomainObject* object, BridgeConnectionType connection_type,
                              IBridgeResponseCallback* callback,
                              std::shared_ptr<FetchOperationMetaData>* metadata) = 0;

  // Removes a queued fetch and waits until a running reply handler has
  // finished; afterwards no reply handler touches the object. Called while
  // the object is being destroyed.
  virtual void cancel_fetch_internal(const std::shared_ptr<FetchOperationMetaData>& metadata) = 0;
};

// The operator behind bridge, or null when bridge is null, not one (an
// application's own IBridge) or being destroyed. The caller keeps bridge
// alive while it uses the answer.
IDomainObjectOperator* as_domain_object_operator(const IBridge* bridge);

}  // namespace zubsdk
