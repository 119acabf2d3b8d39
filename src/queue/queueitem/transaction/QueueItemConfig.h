// QueueItemConfig is what a transaction passes on to each of its members:
// the transaction's own connection types, ignore flag, cache type and
// priority when it was prepared. A plain value.
#pragma once

#include "src/domain/types/BridgeConnectionType.h"
#include "src/queue/QueueCacheType.h"

namespace zubsdk {

struct QueueItemConfig {
  BridgeConnectionType allowed_connection_types = BRIDGE_CONNECTION_TYPE_LOCAL;
  bool ignore_connection_state = false;
  QueueCacheType cache_type = QUEUE_CACHE_TYPE_UNSET;
  int priority = 5;
};

}  // namespace zubsdk
