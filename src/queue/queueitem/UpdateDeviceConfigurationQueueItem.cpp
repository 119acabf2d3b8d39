/*
 * Sends a device's configuration by reusing the device-state item and replacing its path, its
 * validity test and the way the answer is unwrapped. The parent kept by the base class decides the
 * path and is the target of the cache update. Serializer, parser and direct cache updates are
 * inherited unchanged.
 */
#include "src/queue/queueitem/UpdateDeviceConfigurationQueueItem.h"

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/IDeviceConfiguration.h"
#include "src/domain/types/clip/String.h"
#include "src/queue/queueitem/QueueItemUtil.h"

namespace zubsdk {

UpdateDeviceConfigurationQueueItem::UpdateDeviceConfigurationQueueItem(const IDomainObject* object,
                                                                       BridgeConnectionType allowed_connection_types,
                                                                       IBridgeResponseCallback* callback)
    : UpdateDeviceStateQueueItem(object, allowed_connection_types, callback) {
  set_class_name(CLASS_NAME);
  set_type(QUEUE_ITEM_TYPE_UPDATE_DEVICE_CONFIGURATION);
}

BridgePathMethod UpdateDeviceConfigurationQueueItem::get_bridge_path_method(const IDomainObject* object,
                                                                            const BridgeVersion* version) const {
  const IDomainObject* device = get_parent();
  // The kind of the object decides, not that of the parent. The path is built from an IDevice, so
  // a bridge configuration needs one step further up; if that step finds nothing, the cast below
  // passes null on.
  if (device != nullptr && object != nullptr && object->is_of_type(DOMAIN_TYPE_BRIDGE_CONFIGURATION)) {
    device = device->get_parent();  // the bridge, above its bridge state
  }
  return QueueItemUtil::get_bridge_path_method_for_device_config(dynamic_cast<const IDevice*>(device), version,
                                                                 BridgePathMethodConstructor::ACTION_UPDATE);
}

bool UpdateDeviceConfigurationQueueItem::is_valid_domain_object(const IDomainObject* object) const {
  const IDomainObject* const parent = get_parent();
  if (object == nullptr || parent == nullptr) {
    return false;
  }
  // The bridge's path contains no identifier, so a bridge state is accepted before the identifier
  // test that other parents must pass.
  if (parent->is_of_type(DOMAIN_TYPE_BRIDGE_STATE)) {
    return true;
  }
  const clip::String* const identifier = parent->get_identifier();
  return identifier != nullptr && identifier->get() != nullptr && identifier->get()[0] != '\0';
}

const IDomainObject* UpdateDeviceConfigurationQueueItem::get_device_config(
    const QueueItemExecutionResult& result) const {
  const IDomainObject* const answered = result.first_bridge_resource.get();
  // Only this case is logged; a device without a configuration also gives null, but silently.
  if (answered == nullptr || answered->is_empty()) {
    log_no_answer_object(log_prefix());
    return nullptr;
  }
  if (answered->is_of_type(DOMAIN_TYPE_DEVICE)) {
    const auto* device = dynamic_cast<const IDevice*>(answered);
    return device != nullptr ? device->get_configuration() : nullptr;
  }
  return answered;
}

void UpdateDeviceConfigurationQueueItem::do_post_execution(IBridge* /*bridge*/, IBridgeConnection* /*connection*/,
                                                           QueueItemExecutionResult* result,
                                                           QueueCacheType cache_type,
                                                           zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  // The parent and the list are tested here because add_cache_update_to_list dereferences both
  // without a check. With DIRECT the inherited prepare_cache_updates has already added the update,
  // so adding it here too would duplicate it.
  if (cache_type != QUEUE_CACHE_TYPE_AFTER_EXECUTION || result == nullptr || result->objects.empty() ||
      updates == nullptr || get_parent() == nullptr) {
    return;
  }
  if (const IDomainObject* configuration = get_device_config(*result)) {
    add_cache_update_to_list(configuration, get_parent(), updates);
  }
}

}  // namespace zubsdk
