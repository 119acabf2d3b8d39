// QueueOptimizer runs the three passes (group light states, light states,
// resources) over a pending list of two or more items, each pass only while
// two or more remain.
//
// A list that is unchanged since this optimiser's last pass over it (the
// same items in the same order, some perhaps taken out since, none added) is
// left alone: taking items out of an optimised list leaves nothing to fold,
// so the answer would be the same, and a draining backlog costs one linear
// check per item instead of three passes. The optimiser remembers each list
// (by address) it rewrote, holding weak references to its items.
//
// Threads: not locked; the queue calls it under its mutex.
#pragma once

#include <memory>
#include <vector>

#include "src/queue/optimizer/IQueueOptimizer.h"

namespace zubsdk {

class QueueOptimizer : public IQueueOptimizer {
 public:
  QueueOptimizer() = default;

  QueueItemList optimize(QueueItemList& list) override;
  // Logs (error) "No queue optimizer found for type <n>" for a value outside
  // the three and leaves the list.
  void optimize_internal(QueueItemOptimizerType type, QueueItemList& list, QueueItemList* superseded) override;

  // How many times optimize ran the passes (not counting skipped calls).
  std::size_t get_pass_run_count() const { return _pass_run_count; }

 private:
  struct Memory {
    const QueueItemList* list;
    std::vector<std::weak_ptr<IQueueItem>> result;
  };

  Memory* find_memory(const QueueItemList& list);
  bool unchanged_since_last_pass(const QueueItemList& list);
  void remember(const QueueItemList& list);

  std::vector<Memory> _memories;
  std::size_t _pass_run_count = 0;
};

}  // namespace zubsdk
