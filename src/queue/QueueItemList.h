// QueueItemList is a list of queued items as the queue keeps them (pending
// and executing items of an executor) and as the optimiser rewrites them:
// shared pointers, so an item stays alive while any list, task or caller
// holds it. A plain std::vector: lists of thousands of items grow and
// shrink without quadratic copying. Guarded by whoever owns the list.
#pragma once

#include <memory>
#include <vector>

namespace zubsdk {

class IQueueItem;

using QueueItemList = std::vector<std::shared_ptr<IQueueItem>>;

}  // namespace zubsdk
