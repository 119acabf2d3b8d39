// QueueProvider makes a bridge's request queue: FIFO (0) or smart (1).
#pragma once

#include <memory>

#include "src/queue/IQueue.h"
#include "src/queue/QueueType.h"
#include "support/chrono/Clock.h"

namespace zubsdk {

class IBridge;

class QueueProvider {
 public:
  // A new queue of type for bridge (borrowed for the queue's life), its
  // threads running; null for any other type.
  static std::unique_ptr<IQueue> get_queue(IBridge* bridge, QueueType type);
  // The same on the given clock (tests move time by hand).
  static std::unique_ptr<IQueue> get_queue(IBridge* bridge, QueueType type,
                                           std::shared_ptr<zubsdk_lib::Clock> clock);
};

}  // namespace zubsdk
