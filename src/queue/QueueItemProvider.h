// QueueItemProvider makes the queue item that carries an operation on a
// model object to the bridge. Which item fits which object and operation is
// decided here, and only here.
//
// Until the item kinds exist, get_item answers what a test hook answers, and
// an empty pointer without one. Only tests set the hook, and they clear it
// before it goes away; get_item reads it with one atomic load.
//
// Threads: get_item may be called from any thread.
#pragma once

#include <memory>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/OperationType.h"

namespace zubsdk {

class IBridgeResponseCallback;
class IDomainObject;
class IQueueItem;

class QueueItemProvider {
 public:
  // Makes items in place of the provider's own choice, for tests.
  class TestHook {
   public:
    virtual ~TestHook() = default;
    // As get_item.
    virtual std::shared_ptr<IQueueItem> make_item(const IDomainObject* object, OperationType operation,
                                                  IBridgeResponseCallback* callback,
                                                  BridgeConnectionType allowed_connection_types) = 0;
  };

  QueueItemProvider() = delete;

  // A new item for operation on object, with allowed_connection_types as the
  // connection types it may be sent over; the item keeps its own copy of
  // object and will answer callback (borrowed; it must live until called).
  // Empty when no item fits the object and operation.
  static std::shared_ptr<IQueueItem> get_item(const IDomainObject* object, OperationType operation,
                                              IBridgeResponseCallback* callback,
                                              BridgeConnectionType allowed_connection_types);

  // Installs hook (borrowed; null removes it). Tests only: set it before the
  // calls it serves and clear it before it is destroyed, with no get_item
  // running in between.
  static void set_test_hook(TestHook* hook);
};

}  // namespace zubsdk
