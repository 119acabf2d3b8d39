// IQueueItem is one request waiting in, or running from, a bridge's request
// queue. Items live in shared pointers (an item hands a shared pointer to
// itself to its queue for a retry, and to its transaction), so the interface
// derives from enable_shared_from_this: make every item with make_shared or
// a shared_ptr constructor.
//
// This declares what the model needs of an item: the connection types it
// may be sent over. The queue's own operations (preparation, execution,
// cancellation, results) join as the queue is built.
//
// Threads: an item is set up by the thread that makes it, before it is
// added to a queue; afterwards the queue's threads own it.
#pragma once

#include <memory>

#include "src/domain/types/BridgeConnectionType.h"

namespace zubsdk {

class IQueueItem : public std::enable_shared_from_this<IQueueItem> {
 public:
  virtual ~IQueueItem() = default;

  // The connection types the item may be sent over.
  virtual BridgeConnectionType get_allowed_connection_types() const = 0;
  virtual void set_allowed_connection_types(BridgeConnectionType connection_types) = 0;

 protected:
  IQueueItem() = default;
  IQueueItem(const IQueueItem&) = default;
  IQueueItem& operator=(const IQueueItem&) = default;
};

}  // namespace zubsdk
