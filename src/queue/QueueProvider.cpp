/*
 * Turns a queue type into a new queue of the matching class, owned by the caller; the form without
 * a clock passes a null one on.
 */
#include "src/queue/QueueProvider.h"

#include <utility>

#include "src/queue/FifoQueue.h"
#include "src/queue/SmartQueue.h"

namespace zubsdk {

std::unique_ptr<IQueue> QueueProvider::get_queue(IBridge* bridge, QueueType type) {
  return get_queue(bridge, type, nullptr);
}

std::unique_ptr<IQueue> QueueProvider::get_queue(IBridge* bridge, QueueType type,
                                                 std::shared_ptr<zubsdk_lib::Clock> clock) {
  switch (type) {
    case QUEUE_TYPE_FIFO:
      return std::make_unique<FifoQueue>(bridge, std::move(clock));
    case QUEUE_TYPE_SMART:
      return std::make_unique<SmartQueue>(bridge, std::move(clock));
  }
  // Reached by a value that matches neither case, such as a number cast to QueueType.
  return nullptr;
}

}  // namespace zubsdk
