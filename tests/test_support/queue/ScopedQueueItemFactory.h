// ScopedQueueItemFactory makes QueueItemProvider::get_item answer
// RecordingQueueItems while it lives: each call makes a new item from its
// arguments and records it. set_answer_empty makes the calls answer an empty
// pointer instead (as for an object no item fits), still recorded as null.
//
// The hook is process-wide: one factory at a time, made and destroyed on the
// test's own thread while no get_item call runs. The calls themselves may
// come from any thread.
#pragma once

#include <atomic>
#include <memory>

#include "src/queue/QueueItemProvider.h"
#include "test_support/EventRecorder.h"
#include "test_support/queue/RecordingQueueItem.h"

namespace zub_test {

class ScopedQueueItemFactory : public zubsdk::QueueItemProvider::TestHook {
 public:
  ScopedQueueItemFactory() { zubsdk::QueueItemProvider::set_test_hook(this); }
  ~ScopedQueueItemFactory() override { zubsdk::QueueItemProvider::set_test_hook(nullptr); }
  ScopedQueueItemFactory(const ScopedQueueItemFactory&) = delete;
  ScopedQueueItemFactory& operator=(const ScopedQueueItemFactory&) = delete;

  void set_answer_empty(bool empty) { _empty.store(empty); }

  // Every item made (null for an empty answer), in order.
  EventRecorder<std::shared_ptr<RecordingQueueItem>> made;

  std::shared_ptr<zubsdk::IQueueItem> make_item(const zubsdk::IDomainObject* object, zubsdk::OperationType operation,
                                                zubsdk::IBridgeResponseCallback* callback,
                                                zubsdk::BridgeConnectionType allowed_connection_types) override {
    std::shared_ptr<RecordingQueueItem> item;
    if (!_empty.load()) {
      item = std::make_shared<RecordingQueueItem>(object, operation, callback, allowed_connection_types);
    }
    made.record(item);
    return item;
  }

 private:
  std::atomic<bool> _empty{false};
};

}  // namespace zub_test
