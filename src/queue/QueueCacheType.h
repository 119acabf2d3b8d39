// QueueCacheType says when a queue item writes its result into the bridge
// state: UNSET (the item has none of its own; the executor's replaces it
// when the item is queued), after the request has been answered, directly
// when the item is prepared (before the request is sent), or never.
#pragma once

#include <cstdint>

namespace zubsdk {

enum QueueCacheType : int32_t {
  QUEUE_CACHE_TYPE_UNSET = 0,
  QUEUE_CACHE_TYPE_AFTER_EXECUTION = 1,
  QUEUE_CACHE_TYPE_DIRECT = 2,
  QUEUE_CACHE_TYPE_NONE = 3,
};

}  // namespace zubsdk
