// QueueOptions says how one executor of a request queue sends: whether the
// optimiser drops superseded items, whether the rate limits are skipped,
// whether the executor thread runs each item itself and waits for its answer
// (or hands it to its worker pool), and the cache type given to items that
// have none of their own. A plain value, copied by value.
#pragma once

#include "src/queue/QueueCacheType.h"

namespace zubsdk {

class QueueOptions {
 public:
  QueueOptions() = default;
  QueueOptions(bool optimizer_enabled, bool ignore_sending_too_fast, bool wait_for_response,
               QueueCacheType cache_type)
      : _optimizer_enabled(optimizer_enabled),
        _ignore_sending_too_fast(ignore_sending_too_fast),
        _wait_for_response(wait_for_response),
        _cache_type(cache_type) {}

  bool get_optimizer_enabled() const { return _optimizer_enabled; }
  void set_optimizer_enabled(bool enabled) { _optimizer_enabled = enabled; }

  bool get_ignore_sending_too_fast() const { return _ignore_sending_too_fast; }
  void set_ignore_sending_too_fast(bool ignore) { _ignore_sending_too_fast = ignore; }

  // The name keeps its historic spelling: the bindings call it.
  bool get_wait_for_repsonse() const { return _wait_for_response; }
  void set_wait_for_response(bool wait) { _wait_for_response = wait; }

  QueueCacheType get_cache_type() const { return _cache_type; }
  void set_cache_type(QueueCacheType cache_type) { _cache_type = cache_type; }

 private:
  bool _optimizer_enabled = false;
  bool _ignore_sending_too_fast = false;
  bool _wait_for_response = false;
  QueueCacheType _cache_type = QUEUE_CACHE_TYPE_UNSET;
};

}  // namespace zubsdk
