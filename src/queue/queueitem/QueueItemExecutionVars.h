// QueueItemExecutionVars is what one execution of a queue item works with,
// taken from the item at its start so that setters called meanwhile do not
// change a running execution. A plain value; the pointers are borrowed (the
// queue and the bridge outlive the item's executions; updates is the item's
// own list).
#pragma once

#include <memory>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/queue/QueueCacheType.h"
#include "support/std/Vector.h"

namespace zubsdk {

class IBridge;
class IBridgeResponseCallback;
class IQueue;
class ITransactionalQueueItem;
struct BridgeStateUpdate;

struct QueueItemExecutionVars {
  IQueue* queue = nullptr;
  IBridge* bridge = nullptr;
  BridgeConnectionType connection_type = BRIDGE_CONNECTION_TYPE_LOCAL;
  BridgeConnectionType allowed_connection_types = BRIDGE_CONNECTION_TYPE_LOCAL;
  bool ignore_connection_state = false;
  IBridgeResponseCallback* callback = nullptr;
  QueueCacheType cache_type = QUEUE_CACHE_TYPE_UNSET;
  zubsdk_lib::Vector<BridgeStateUpdate>* cache_updates = nullptr;
  std::shared_ptr<ITransactionalQueueItem> transaction;
};

}  // namespace zubsdk
