#include "src/queue/QueueItemProvider.h"

#include <atomic>

#include "src/queue/queueitem/IQueueItem.h"

namespace zubsdk {

namespace {

std::atomic<QueueItemProvider::TestHook*> test_hook{nullptr};  // borrowed; set and cleared by tests

}  // namespace

std::shared_ptr<IQueueItem> QueueItemProvider::get_item(const IDomainObject* object, OperationType operation,
                                                        IBridgeResponseCallback* callback,
                                                        BridgeConnectionType allowed_connection_types) {
  TestHook* const hook = test_hook.load(std::memory_order_acquire);
  if (hook != nullptr) {
    return hook->make_item(object, operation, callback, allowed_connection_types);
  }
  return nullptr;
}

void QueueItemProvider::set_test_hook(TestHook* hook) { test_hook.store(hook, std::memory_order_release); }

}  // namespace zubsdk
