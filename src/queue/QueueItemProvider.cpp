/*
 * Picks the queue item for an object and an operation in two steps. The operation form tests the
 * object's kind, in some cases its parents, and the operation to settle on a QueueItemType; the
 * type form then looks that type up in MAKERS, a table of functions that build the items. A
 * combination that is not served gives null, and kinds with no rule of their own end in the
 * generic choice by operation. The bridge configuration update skips the table and is built
 * directly. The one piece of state that changes is the test hook pointer, which is atomic.
 */
#include "src/queue/QueueItemProvider.h"

#include <atomic>

#include "src/domain/object/IDomainObject.h"
#include "src/queue/queueitem/ApplyGroupSceneQueueItem.h"
#include "src/queue/queueitem/ApplyGroupStateQueueItem.h"
#include "src/queue/queueitem/CreateDomainObjectQueueItem.h"
#include "src/queue/queueitem/CreateWhitelistQueueItem.h"
#include "src/queue/queueitem/DeleteDomainObjectQueueItem.h"
#include "src/queue/queueitem/GetDomainObjectQueueItem.h"
#include "src/queue/queueitem/IQueueItem.h"
#include "src/queue/queueitem/RetrieverQueueItem.h"
#include "src/queue/queueitem/UpdateBridgeConfigurationQueueItem.h"
#include "src/queue/queueitem/UpdateCompoundLightConfigurationQueueItem.h"
#include "src/queue/queueitem/UpdateDeviceConfigurationQueueItem.h"
#include "src/queue/queueitem/UpdateDeviceStateQueueItem.h"
#include "src/queue/queueitem/UpdateDomainObjectQueueItem.h"
#include "src/queue/queueitem/UpdateSceneStateQueueItem.h"
#include "src/queue/queueitem/transaction/TransactionalCompoundLightQueueItems.h"
#include "src/queue/queueitem/transaction/TransactionalQueueItem.h"
#include "src/queue/queueitem/transaction/TransactionalSceneQueueItem.h"

namespace zubsdk {

namespace {

std::atomic<QueueItemProvider::TestHook*> test_hook{nullptr};  // borrowed; set and cleared by tests

using Maker = std::shared_ptr<IQueueItem> (*)(const IDomainObject*, BridgeConnectionType, IBridgeResponseCallback*);

// Gives the item constructors one plain function signature, so that they can stand side by side in
// MAKERS. A type T fits only if it can be built from object, connection types and callback in that
// order.
template <typename T>
std::shared_ptr<IQueueItem> item_provider_make(const IDomainObject* object, BridgeConnectionType allowed,
                                 IBridgeResponseCallback* callback) {
  return std::make_shared<T>(object, allowed, callback);
}

// The retriever's constructor takes the callback first and no object, so the template above cannot
// build it. This adapter drops the object to keep the Maker signature.
std::shared_ptr<IQueueItem> make_retriever(const IDomainObject* /*object*/, BridgeConnectionType allowed,
                                           IBridgeResponseCallback* callback) {
  return std::make_shared<RetrieverQueueItem>(callback, allowed);
}

// Indexed by QueueItemType; null: no item of that type.
const Maker MAKERS[] = {
    item_provider_make<GetDomainObjectQueueItem>,  // 0 GET_DOMAIN_OBJECT
    item_provider_make<CreateDomainObjectQueueItem>,  // 1 CREATE_DOMAIN_OBJECT
    item_provider_make<CreateWhitelistQueueItem>,  // 2 CREATE_WHITELIST
    item_provider_make<UpdateDomainObjectQueueItem>,  // 3 UPDATE_DOMAIN_OBJECT
    item_provider_make<UpdateDeviceStateQueueItem>,  // 4 UPDATE_DEVICE_STATE
    item_provider_make<UpdateDeviceConfigurationQueueItem>,  // 5 UPDATE_DEVICE_CONFIGURATION
    nullptr,  // 6 UPDATE_BRIDGE_CONFIGURATION: only for an operation
    item_provider_make<UpdateCompoundLightConfigurationQueueItem>,  // 7 UPDATE_COMPOUND_LIGHT_CONFIGURATION_QUEUE_ITEM
    item_provider_make<UpdateSceneStateQueueItem>,  // 8 UPDATE_SCENE_STATE
    item_provider_make<DeleteDomainObjectQueueItem>,  // 9 DELETE_DOMAIN_OBJECT
    item_provider_make<ApplyGroupStateQueueItem>,  // 10 APPLY_GROUP_STATE
    item_provider_make<ApplyGroupSceneQueueItem>,  // 11 APPLY_GROUP_SCENE
    item_provider_make<TransactionalQueueItem>,  // 12 TRANSACTIONAL
    item_provider_make<TransactionalCreateSceneQueueItem>,  // 13 TRANSACTIONAL_CREATE_SCENE_QUEUE_ITEM
    item_provider_make<TransactionalUpdateSceneQueueItem>,  // 14 TRANSACTIONAL_UPDATE_SCENE_QUEUE_ITEM
    item_provider_make<TransactionalUpdateCompoundLightStateQueueItem>,  // 15 ..._UPDATE_COMPOUND_LIGHT_STATE_QUEUE_ITEM
    item_provider_make<TransactionalDeleteCompoundLightQueueItem>,  // 16 ..._DELETE_COMPOUND_LIGHT_STATE_QUEUE_ITEM
    make_retriever,  // 17 RETRIEVER
};

}  // namespace

// The hook is asked before the null check, so a test also sees calls with a null object. After
// that the object's kind picks a helper, and the helper's answer is final: a null from it is
// returned as it is and no later kind is tried.
std::shared_ptr<IQueueItem> QueueItemProvider::get_item(const IDomainObject* object, OperationType operation,
                                                        IBridgeResponseCallback* callback,
                                                        BridgeConnectionType allowed_connection_types) {
  // Acquire pairs with the release store in set_test_hook, so a thread that sees the pointer also
  // sees the hook as it was set up before the store. The pointer is read once, so the test and the
  // call use the same value.
  TestHook* const hook = test_hook.load(std::memory_order_acquire);
  if (hook != nullptr) {
    return hook->make_item(object, operation, callback, allowed_connection_types);
  }
  // The type tests below and the helpers dereference the object without checking it again.
  if (object == nullptr) {
    return nullptr;
  }
  // In this order: the first kind the object is of decides.
  if (object->is_of_type(DOMAIN_TYPE_BRIDGE_CONFIGURATION)) {
    return get_item_for_bridge_config(object, operation, callback, allowed_connection_types);
  }
  if (object->is_of_type(DOMAIN_TYPE_COMPOUND_LIGHT)) {
    return get_item_for_compound_light(object, operation, callback, allowed_connection_types);
  }
  // For a light state the parent decides, which the generic choice does not look at, so it needs
  // its own helper.
  if (object->is_of_type(DOMAIN_TYPE_LIGHT_STATE)) {
    return get_item_for_light_state(object, operation, callback, allowed_connection_types);
  }
  if (object->is_of_type(DOMAIN_TYPE_LIGHT_CONFIGURATION)) {
    return get_item_for_light_configuration(object, operation, callback, allowed_connection_types);
  }
  if (object->is_of_type(DOMAIN_TYPE_SCENE)) {
    return get_item_for_scene(object, operation, callback, allowed_connection_types);
  }
  // Only creating a whitelist entry has an item of its own. Other operations on one go on to the
  // generic choice.
  if (operation == OPERATION_TYPE_CREATE && object->is_of_type(DOMAIN_TYPE_WHITELIST_ENTRY)) {
    return get_item(QUEUE_ITEM_TYPE_CREATE_WHITELIST, callback, allowed_connection_types, object);
  }
  return get_item_generic(object, operation, callback, allowed_connection_types);
}

std::shared_ptr<IQueueItem> QueueItemProvider::get_item_for_bridge_config(const IDomainObject* object,
                                                                          OperationType operation,
                                                                          IBridgeResponseCallback* callback,
                                                                          BridgeConnectionType allowed) {
  // Made only for an operation: there is no QueueItemType row for it.
  if (operation != OPERATION_TYPE_UPDATE) {
    return nullptr;
  }
  // Calls the maker directly because row 6 of MAKERS is null: asking the type form for this item
  // would give null.
  return item_provider_make<UpdateBridgeConfigurationQueueItem>(object, allowed, callback);
}

// Deletion gets a transactional item in place of the plain delete, and fetch is refused. Create
// and update take the generic items; apply goes the same way but has no row there, so it ends as
// null.
std::shared_ptr<IQueueItem> QueueItemProvider::get_item_for_compound_light(const IDomainObject* object,
                                                                           OperationType operation,
                                                                           IBridgeResponseCallback* callback,
                                                                           BridgeConnectionType allowed) {
  switch (operation) {
    case OPERATION_TYPE_FETCH:
      // Without this case a fetch would fall to the default and become a GET_DOMAIN_OBJECT item.
      return nullptr;
    case OPERATION_TYPE_DELETE:
      return get_item(QUEUE_ITEM_TYPE_TRANSACTIONAL_DELETE_COMPOUND_LIGHT_STATE_QUEUE_ITEM, callback, allowed, object);
    default:
      return get_item_generic(object, operation, callback, allowed);
  }
}

// Chooses by where the state hangs, and treats update and apply alike. For example, a state under
// a light that belongs to a scene gives UPDATE_SCENE_STATE, the same light outside a scene gives
// UPDATE_DEVICE_STATE, and a state under a group gives APPLY_GROUP_STATE.
std::shared_ptr<IQueueItem> QueueItemProvider::get_item_for_light_state(const IDomainObject* object,
                                                                        OperationType operation,
                                                                        IBridgeResponseCallback* callback,
                                                                        BridgeConnectionType allowed) {
  const IDomainObject* const parent = object->get_parent();
  // A state without a parent has nothing to choose by, and the tests below dereference the parent.
  if ((operation != OPERATION_TYPE_UPDATE && operation != OPERATION_TYPE_APPLY) || parent == nullptr) {
    return nullptr;
  }
  if (parent->is_of_type(DOMAIN_TYPE_LIGHT)) {
    // Tested before the owner, so a compound light takes the transactional item even when its own
    // parent is a scene.
    if (parent->is_of_type(DOMAIN_TYPE_COMPOUND_LIGHT)) {
      return get_item(QUEUE_ITEM_TYPE_TRANSACTIONAL_UPDATE_COMPOUND_LIGHT_STATE_QUEUE_ITEM, callback, allowed, object);
    }
    // The light's own parent may be null. That case, and an owner that is not a scene, both lead
    // to the device state item.
    const IDomainObject* const owner = parent->get_parent();
    if (owner != nullptr && owner->is_of_type(DOMAIN_TYPE_SCENE)) {
      // A light state stored in a scene.
      return get_item(QUEUE_ITEM_TYPE_UPDATE_SCENE_STATE, callback, allowed, object);
    }
    return get_item(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE, callback, allowed, object);
  }
  if (parent->is_of_type(DOMAIN_TYPE_GROUP)) {
    return get_item(QUEUE_ITEM_TYPE_APPLY_GROUP_STATE, callback, allowed, object);
  }
  return nullptr;
}

// Serves update only, and needs a parent to choose by. A parent that is not a compound light leads
// to the device configuration item, without a test that it is a light.
std::shared_ptr<IQueueItem> QueueItemProvider::get_item_for_light_configuration(const IDomainObject* object,
                                                                                OperationType operation,
                                                                                IBridgeResponseCallback* callback,
                                                                                BridgeConnectionType allowed) {
  const IDomainObject* const parent = object->get_parent();
  if (operation != OPERATION_TYPE_UPDATE || parent == nullptr) {
    return nullptr;
  }
  return get_item(parent->is_of_type(DOMAIN_TYPE_COMPOUND_LIGHT)
                      ? QUEUE_ITEM_TYPE_UPDATE_COMPOUND_LIGHT_CONFIGURATION_QUEUE_ITEM
                      : QUEUE_ITEM_TYPE_UPDATE_DEVICE_CONFIGURATION,
                  callback, allowed, object);
}

// Create and update are transactional, while delete and apply take single items. What is left goes
// to the generic choice, where a fetch becomes GET_DOMAIN_OBJECT.
std::shared_ptr<IQueueItem> QueueItemProvider::get_item_for_scene(const IDomainObject* object,
                                                                  OperationType operation,
                                                                  IBridgeResponseCallback* callback,
                                                                  BridgeConnectionType allowed) {
  switch (operation) {
    case OPERATION_TYPE_CREATE:
      return get_item(QUEUE_ITEM_TYPE_TRANSACTIONAL_CREATE_SCENE_QUEUE_ITEM, callback, allowed, object);
    case OPERATION_TYPE_UPDATE:
      return get_item(QUEUE_ITEM_TYPE_TRANSACTIONAL_UPDATE_SCENE_QUEUE_ITEM, callback, allowed, object);
    case OPERATION_TYPE_DELETE:
      return get_item(QUEUE_ITEM_TYPE_DELETE_DOMAIN_OBJECT, callback, allowed, object);
    case OPERATION_TYPE_APPLY:
      return get_item(QUEUE_ITEM_TYPE_APPLY_GROUP_SCENE, callback, allowed, object);
    default:
      return get_item_generic(object, operation, callback, allowed);
  }
}

// Device states and configurations are sorted out first, since they can only be updated; the rest
// is a table lookup by operation. An update of a device state gives UPDATE_DEVICE_STATE, while an
// update of an object of neither kind gives UPDATE_DOMAIN_OBJECT.
std::shared_ptr<IQueueItem> QueueItemProvider::get_item_generic(const IDomainObject* object, OperationType operation,
                                                                IBridgeResponseCallback* callback,
                                                                BridgeConnectionType allowed) {
  // Returns null for other operations here, so that fetching or deleting a state does not fall
  // through to the plain items in the table.
  if (object->is_of_type(DOMAIN_TYPE_DEVICE_STATE)) {
    return operation == OPERATION_TYPE_UPDATE ? get_item(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE, callback, allowed, object)
                                              : nullptr;
  }
  if (object->is_of_type(DOMAIN_TYPE_DEVICE_CONFIGURATION)) {
    return operation == OPERATION_TYPE_UPDATE
               ? get_item(QUEUE_ITEM_TYPE_UPDATE_DEVICE_CONFIGURATION, callback, allowed, object)
               : nullptr;
  }
  // Indexed by OperationType.
  static constexpr QueueItemType BY_OPERATION[] = {
      QUEUE_ITEM_TYPE_GET_DOMAIN_OBJECT,     // fetch
      QUEUE_ITEM_TYPE_CREATE_DOMAIN_OBJECT,  // create
      QUEUE_ITEM_TYPE_UPDATE_DOMAIN_OBJECT,  // update
      QUEUE_ITEM_TYPE_DELETE_DOMAIN_OBJECT,  // delete
  };
  const auto index = static_cast<std::size_t>(operation);
  // The table has four rows, so 2 picks the update item, while 4 or a negative value gives null
  // and is not used as an index.
  if (operation < 0 || index >= sizeof(BY_OPERATION) / sizeof(BY_OPERATION[0])) {
    return nullptr;  // apply: only for states and scenes
  }
  return get_item(BY_OPERATION[index], callback, allowed, object);
}

// The type's number is the row in MAKERS, so rows must keep their places: one inserted in the
// middle would shift the types after it to the wrong maker.
std::shared_ptr<IQueueItem> QueueItemProvider::get_item(QueueItemType type, IBridgeResponseCallback* callback,
                                                        BridgeConnectionType allowed_connection_types,
                                                        const IDomainObject* object) {
  const auto index = static_cast<std::size_t>(type);
  // The bounds are tested before the row is read, and the order matters. Type 18 is past the last
  // row, 17, and stops at the second test; type 6 is in range but its row is null.
  if (type < 0 || index >= sizeof(MAKERS) / sizeof(MAKERS[0]) || MAKERS[index] == nullptr) {
    return nullptr;
  }
  return MAKERS[index](object, allowed_connection_types, callback);
}

// The release store publishes the hook's contents together with its pointer, for the acquire load
// in get_item.
void QueueItemProvider::set_test_hook(TestHook* hook) { test_hook.store(hook, std::memory_order_release); }

}  // namespace zubsdk
