// SmartQueue is the queue a bridge sends through: a LOCAL executor that
// optimises, keeps to the rate limits and sends one item at a time, each
// after the previous answer; and a REMOTE executor (through the portal) that
// optimises but is neither limited nor serialised. Both write results after
// execution.
#pragma once

#include <memory>

#include "src/queue/Queue.h"

namespace zubsdk {

class SmartQueue : public Queue {
 public:
  // bridge is borrowed for the queue's life; a null clock means the system's.
  explicit SmartQueue(IBridge* bridge, std::shared_ptr<zubsdk_lib::Clock> clock = nullptr);
};

}  // namespace zubsdk
