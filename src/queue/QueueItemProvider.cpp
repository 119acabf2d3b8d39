#include "src/queue/QueueItemProvider.h"

#include <atomic>

#include "src/queue/queueitem/IQueueItem.h"
#include "src/queue/queueitem/RetrieverQueueItem.h"

namespace zubsdk {

namespace {

std::atomic<QueueItemProvider::TestHook*> test_hook{nullptr};  // borrowed; set and cleared by tests

using Maker = std::shared_ptr<IQueueItem> (*)(const IDomainObject*, BridgeConnectionType, IBridgeResponseCallback*);

template <typename T>
std::shared_ptr<IQueueItem> make(const IDomainObject* object, BridgeConnectionType allowed,
                                 IBridgeResponseCallback* callback) {
  return std::make_shared<T>(object, allowed, callback);
}

std::shared_ptr<IQueueItem> make_retriever(const IDomainObject* /*object*/, BridgeConnectionType allowed,
                                           IBridgeResponseCallback* callback) {
  return std::make_shared<RetrieverQueueItem>(callback, allowed);
}

// Indexed by QueueItemType; null: no item of that type.
const Maker MAKERS[] = {
    nullptr,         // 0 GET_DOMAIN_OBJECT
    nullptr,         // 1 CREATE_DOMAIN_OBJECT
    nullptr,         // 2 CREATE_WHITELIST
    nullptr,         // 3 UPDATE_DOMAIN_OBJECT
    nullptr,         // 4 UPDATE_DEVICE_STATE
    nullptr,         // 5 UPDATE_DEVICE_CONFIGURATION
    nullptr,         // 6 UPDATE_BRIDGE_CONFIGURATION: only for an operation
    nullptr,         // 7 UPDATE_COMPOUND_LIGHT_CONFIGURATION_QUEUE_ITEM
    nullptr,         // 8 UPDATE_SCENE_STATE
    nullptr,         // 9 DELETE_DOMAIN_OBJECT
    nullptr,         // 10 APPLY_GROUP_STATE
    nullptr,         // 11 APPLY_GROUP_SCENE
    nullptr,         // 12 TRANSACTIONAL
    nullptr,         // 13 TRANSACTIONAL_CREATE_SCENE_QUEUE_ITEM
    nullptr,         // 14 TRANSACTIONAL_UPDATE_SCENE_QUEUE_ITEM
    nullptr,         // 15 TRANSACTIONAL_UPDATE_COMPOUND_LIGHT_STATE_QUEUE_ITEM
    nullptr,         // 16 TRANSACTIONAL_DELETE_COMPOUND_LIGHT_STATE_QUEUE_ITEM
    make_retriever,  // 17 RETRIEVER
};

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

std::shared_ptr<IQueueItem> QueueItemProvider::get_item(QueueItemType type, IBridgeResponseCallback* callback,
                                                        BridgeConnectionType allowed_connection_types,
                                                        const IDomainObject* object) {
  const auto index = static_cast<std::size_t>(type);
  if (type < 0 || index >= sizeof(MAKERS) / sizeof(MAKERS[0]) || MAKERS[index] == nullptr) {
    return nullptr;
  }
  return MAKERS[index](object, allowed_connection_types, callback);
}

void QueueItemProvider::set_test_hook(TestHook* hook) { test_hook.store(hook, std::memory_order_release); }

}  // namespace zubsdk
