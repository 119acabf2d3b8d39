// RecordingTransaction is a transaction for tests: a StubQueueItem of type
// TRANSACTIONAL (12) that records what the queue and its members tell it:
// commits, committed members with their cache types, and finished members
// with their results (merged into one result by the base's transaction
// merge, as a real transaction collects them). commit may run a function
// the test sets (adding members to a queue, for instance).
//
// Threads: safe from any thread; the recorders lock their own mutexes.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "src/queue/queueitem/transaction/ITransactionalQueueItem.h"
#include "test_support/EventRecorder.h"
#include "test_support/queue/StubQueueItem.h"

namespace zub_test {

class RecordingTransaction : public StubQueueItem, public zubsdk::ITransactionalQueueItem {
 public:
  struct Committed {
    std::shared_ptr<zubsdk::IQueueItem> member;
    zubsdk::QueueCacheType cache_type;
  };
  struct Finished {
    std::shared_ptr<zubsdk::IQueueItem> member;
    zubsdk::ReturnCode code;
    zubsdk::QueueCacheType cache_type;
  };

  RecordingTransaction() : StubQueueItem(zubsdk::QUEUE_ITEM_TYPE_TRANSACTIONAL) {}

  // Runs on every commit, after it is recorded (null: nothing).
  void set_on_commit(std::function<void()> on_commit) {
    std::lock_guard<std::mutex> lock(_mutex);
    _on_commit = std::move(on_commit);
  }

  EventRecorder<int> commits;
  EventRecorder<Committed> committed;
  EventRecorder<Finished> finished;

  // Every finished member's result merged for a transaction, in arrival
  // order.
  zubsdk::QueueItemExecutionResult get_merged_result() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _merged;
  }

  void commit() override {
    commits.record(1);
    std::function<void()> on_commit;
    {
      std::lock_guard<std::mutex> lock(_mutex);
      on_commit = _on_commit;
    }
    if (on_commit) on_commit();
  }

  void on_queue_item_committed(const std::shared_ptr<zubsdk::IQueueItem>& member, zubsdk::QueueCacheType cache_type,
                               const zubsdk_lib::Vector<zubsdk::BridgeStateUpdate>& /*updates*/) override {
    committed.record(Committed{member, cache_type});
  }

  void on_queue_item_finished(const std::shared_ptr<zubsdk::IQueueItem>& member, zubsdk::QueueItemExecutionResult result,
                              zubsdk::QueueCacheType cache_type,
                              const zubsdk_lib::Vector<zubsdk::BridgeStateUpdate>& /*updates*/) override {
    const zubsdk::ReturnCode code = result.code;
    {
      std::lock_guard<std::mutex> lock(_mutex);
      merge_execution_results_for_transaction(&_merged, std::move(result));
    }
    finished.record(Finished{member, code, cache_type});
  }

 private:
  mutable std::mutex _mutex;  // guards _on_commit and _merged
  std::function<void()> _on_commit;
  zubsdk::QueueItemExecutionResult _merged;
};

}  // namespace zub_test
