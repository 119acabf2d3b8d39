/*
 * Looks a pass type up in a table and builds a QueueItemOptimizer from the row found; the passes
 * differ only in the two domain types they filter on.
 */
#include "src/queue/optimizer/QueueItemOptimizerProvider.h"

#include "src/queue/optimizer/QueueItemOptimizer.h"

namespace zubsdk {

namespace {

struct PassRow {
  QueueItemOptimizerType type;
  DomainType object_type;
  DomainType subject_type;
};

// A resource update is its own subject, so its row names the same type twice.
constexpr PassRow PASSES[] = {
    {QUEUE_ITEM_OPTIMIZER_TYPE_LIGHT_STATE_IN_GROUP, DOMAIN_TYPE_LIGHT_STATE, DOMAIN_TYPE_GROUP},
    {QUEUE_ITEM_OPTIMIZER_TYPE_LIGHT_STATE_IN_LIGHT, DOMAIN_TYPE_LIGHT_STATE, DOMAIN_TYPE_LIGHT},
    {QUEUE_ITEM_OPTIMIZER_TYPE_RESOURCE, DOMAIN_TYPE_RESOURCE, DOMAIN_TYPE_RESOURCE},
};

}  // namespace

std::unique_ptr<IQueueItemOptimizer> QueueItemOptimizerProvider::get_queue_item_optimizer(
    QueueItemOptimizerType type) {
  for (const auto& row : PASSES) {
    if (row.type == type) {
      return std::make_unique<QueueItemOptimizer>(row.object_type, row.subject_type);
    }
  }
  return nullptr;
}

}  // namespace zubsdk
