/*
 * Runs the passes one after another over a pending list, each working on what the one before left,
 * and gathers the items taken out for the caller. The final list is remembered, and the next call
 * compares against it to decide whether the passes can be skipped.
 */
#include "src/queue/optimizer/QueueOptimizer.h"

#include <cstdint>

#include "src/queue/optimizer/QueueItemOptimizerProvider.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

constexpr QueueItemOptimizerType PASS_ORDER[] = {
    QUEUE_ITEM_OPTIMIZER_TYPE_LIGHT_STATE_IN_GROUP,
    QUEUE_ITEM_OPTIMIZER_TYPE_LIGHT_STATE_IN_LIGHT,
    QUEUE_ITEM_OPTIMIZER_TYPE_RESOURCE,
};

// Equal when neither orders before the other by owner. This works without locking the weak
// reference, and an expired item cannot be mistaken for a new one, as the weak reference keeps its
// control block alive.
bool same_item(const std::shared_ptr<IQueueItem>& item, const std::weak_ptr<IQueueItem>& remembered) {
  return !item.owner_before(remembered) && !remembered.owner_before(item);
}

}  // namespace

QueueItemList QueueOptimizer::optimize(QueueItemList& list) {
  QueueItemList superseded;
  if (list.size() < 2 || unchanged_since_last_pass(list)) {
    return superseded;
  }
  ++_pass_run_count;
  for (const QueueItemOptimizerType type : PASS_ORDER) {
    if (list.size() < 2) break;
    optimize_internal(type, list, &superseded);
  }
  remember(list);
  return superseded;
}

void QueueOptimizer::optimize_internal(QueueItemOptimizerType type, QueueItemList& list, QueueItemList* superseded) {
  const auto optimizer = QueueItemOptimizerProvider::get_queue_item_optimizer(type);
  if (optimizer == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "No queue optimizer found for type "
             << static_cast<int64_t>(type) << log::endl;
    return;
  }
  list = optimizer->optimize(list, superseded);
}

QueueOptimizer::Memory* QueueOptimizer::find_memory(const QueueItemList& list) {
  for (auto& memory : _memories) {
    if (memory.list == &list) return &memory;
  }
  return nullptr;
}

bool QueueOptimizer::unchanged_since_last_pass(const QueueItemList& list) {
  const Memory* memory = find_memory(list);
  if (memory == nullptr || list.size() > memory->result.size()) {
    return false;
  }
  // list must be the remembered result with some items taken out.
  std::size_t next = 0;
  // Both lists are walked forward once. Against a remembered [A, B, C], [A, C] matches; [C, A]
  // does not, because the search for A starts after C.
  for (const auto& item : list) {
    while (next < memory->result.size() && !same_item(item, memory->result[next])) ++next;
    if (next == memory->result.size()) return false;
    ++next;
  }
  return true;
}

void QueueOptimizer::remember(const QueueItemList& list) {
  Memory* memory = find_memory(list);
  if (memory == nullptr) {
    _memories.push_back(Memory{&list, {}});
    // Taken only after push_back, which may move the elements.
    memory = &_memories.back();
  }
  memory->result.assign(list.begin(), list.end());
}

}  // namespace zubsdk
