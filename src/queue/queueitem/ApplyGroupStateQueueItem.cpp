/*
 * Sends a light state to a group by reusing the device-state item and changing the path and the
 * handling of the answer. Both go by the item's parent, so the state must hang under its group
 * before the item is made.
 */
#include "src/queue/queueitem/ApplyGroupStateQueueItem.h"

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/utilities/BridgePathMethodConstructor.h"

namespace zubsdk {

ApplyGroupStateQueueItem::ApplyGroupStateQueueItem(const IDomainObject* object,
                                                   BridgeConnectionType allowed_connection_types,
                                                   IBridgeResponseCallback* callback)
    : UpdateDeviceStateQueueItem(object, allowed_connection_types, callback) {
  set_class_name(CLASS_NAME);
  // Set after the base constructor has run, so this type is the one that stands; the optimiser
  // reads it and keeps group applies apart from device updates.
  set_type(QUEUE_ITEM_TYPE_APPLY_GROUP_STATE);
}

BridgePathMethod ApplyGroupStateQueueItem::get_bridge_path_method(const IDomainObject* /*object*/,
                                                                  const BridgeVersion* version) const {
  return BridgePathMethodConstructor::get_resource_action_path_method(
      BridgePathMethodConstructor::ACTION_UPDATE, dynamic_cast<const IBridgeResource*>(get_parent()), version);
}

void ApplyGroupStateQueueItem::do_post_execution(IBridge* /*bridge*/, IBridgeConnection* /*connection*/,
                                                 QueueItemExecutionResult* result, QueueCacheType cache_type,
                                                 zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  // Without a success entry in the answer, or without a parent to name, no update is added.
  if (cache_type != QUEUE_CACHE_TYPE_AFTER_EXECUTION || result == nullptr || result->objects.empty() ||
      updates == nullptr || get_parent() == nullptr) {
    return;
  }
  // The update carries the state the bridge answered with, not the one sent; an empty answer is
  // only logged.
  const IDomainObject* const answered = result->first_bridge_resource.get();
  if (answered == nullptr || answered->is_empty()) {
    log_no_answer_object(numbered_log_prefix());
    return;
  }
  add_cache_update_to_list(answered, get_parent(), updates);
}

}  // namespace zubsdk
