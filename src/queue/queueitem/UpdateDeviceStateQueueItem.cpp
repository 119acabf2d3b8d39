/*
 * Sends a device's state as an update and turns it, or the state in the answer, into a cache
 * update. The constructor fixes the parent, which then supplies the path, the validity test and
 * the identity written into each cache update. The cache type selects one of two moments:
 * prepare_cache_updates acts before the request, do_post_execution after the answer. Both go
 * through add_cache_update_to_list, which derived items share.
 */
#include "src/queue/queueitem/UpdateDeviceStateQueueItem.h"

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/IDeviceState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUpdate.h"
#include "src/domain/types/clip/String.h"
#include "src/queue/queueitem/QueueItemUtil.h"
#include "src/zubparser/ZubParserProviderUtil.h"
#include "src/zubserializer/ZubSerializerProviderUtil.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

UpdateDeviceStateQueueItem::UpdateDeviceStateQueueItem(const IDomainObject* object,
                                                       BridgeConnectionType allowed_connection_types,
                                                       IBridgeResponseCallback* callback)
    : DomainObjectBaseQueueItem(object, allowed_connection_types, callback) {
  set_class_name(CLASS_NAME);
  set_type(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE);
  IDomainObject* const parent = object != nullptr ? object->get_parent() : nullptr;
  // A bridge state is kept by pointer, so its link up to the bridge stays usable for the
  // configuration item's path. Other parents are cloned, so the item does not depend on the caller
  // keeping them alive.
  if (parent != nullptr && parent->is_of_type(DOMAIN_TYPE_BRIDGE_STATE)) {
    _parent = parent;
  } else if (parent != nullptr) {
    _owned_parent.reset(parent->clone());
    // _parent points into _owned_parent, so the clone must not be replaced or released while
    // _parent is in use.
    _parent = _owned_parent.get();
  }
  // Links the item's own object to the parent kept here instead of the caller's; without a parent
  // the link becomes null.
  if (IDomainObject* own = get_mutable_domain_object()) {
    own->set_parent(_parent);
  }
}

UpdateDeviceStateQueueItem::~UpdateDeviceStateQueueItem() = default;

BridgePathMethod UpdateDeviceStateQueueItem::get_bridge_path_method(const IDomainObject* /*object*/,
                                                                    const BridgeVersion* version) const {
  // The path depends on the parent alone, so the object is ignored. A parent that is not an
  // IDevice reaches the helper as null.
  return QueueItemUtil::get_bridge_path_method_for_device_state(dynamic_cast<const IDevice*>(_parent), version,
                                                                BridgePathMethodConstructor::ACTION_UPDATE);
}

QueueItemSerializerInfo UpdateDeviceStateQueueItem::get_serializer_info(const IDomainObject* object) const {
  QueueItemSerializerInfo info;
  // The serializer is chosen from the object's kind, so derived items that carry another kind of
  // object can use this method as it is.
  info.serializer_type = ZubSerializerProviderUtil::get_serializer_type(object);
  info.serialize_option = SERIALIZE_OPTION_UPDATE;
  return info;
}

QueueItemParserInfo UpdateDeviceStateQueueItem::get_parser_info(const IDomainObject* object) const {
  QueueItemParserInfo info;
  info.parser_type = ZubParserProviderUtil::get_parser_type(object, false);
  info.parse_option = PARSE_OPTION_RESPONSE;
  return info;
}

// The identifier is tested at three levels: the object, its text and the first character. An
// identifier that exists but holds null or empty text therefore makes the item invalid.
bool UpdateDeviceStateQueueItem::is_valid_domain_object(const IDomainObject* object) const {
  const clip::String* const identifier = _parent != nullptr ? _parent->get_identifier() : nullptr;
  return object != nullptr && identifier != nullptr && identifier->get() != nullptr && identifier->get()[0] != '\0';
}

void UpdateDeviceStateQueueItem::prepare_cache_updates(const IDomainObject* object, QueueCacheType cache_type,
                                                       zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  // Other cache types add nothing here; AFTER_EXECUTION is handled once the answer is in.
  if (cache_type == QUEUE_CACHE_TYPE_DIRECT && object != nullptr && _parent != nullptr && updates != nullptr) {
    add_cache_update_to_list(object, _parent, updates);
  }
}

void UpdateDeviceStateQueueItem::add_cache_update_to_list(const IDomainObject* object, const IDomainObject* parent,
                                                          zubsdk_lib::Vector<BridgeStateUpdate>* updates) const {
  // Kind and identifier come from the parent and the content from object, so the entry addresses
  // the device even though it carries only a state. Callers must pass a non-null parent and list.
  updates->push_back({parent->get_type(), parent->get_identifier(), object, BRIDGE_STATE_UPDATE_TYPE_UPDATE});
}

void UpdateDeviceStateQueueItem::log_no_answer_object(const std::string& prefix) const {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << prefix
           << ": do_post_execution: domain object object is null or empty, so no cache updates added to the list"
           << log::endl;
}

void UpdateDeviceStateQueueItem::do_post_execution(IBridge* /*bridge*/, IBridgeConnection* /*connection*/,
                                                   QueueItemExecutionResult* result, QueueCacheType cache_type,
                                                   zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  if (cache_type != QUEUE_CACHE_TYPE_AFTER_EXECUTION || result == nullptr || result->objects.empty() ||
      updates == nullptr || _parent == nullptr) {
    return;
  }
  const IDomainObject* const answered = result->first_bridge_resource.get();
  // An answer can hold objects and still no usable resource, for instance when all of them are
  // CLIP responses; the cache is then left alone.
  if (answered == nullptr || answered->is_empty()) {
    log_no_answer_object(log_prefix());
    return;
  }
  const IDomainObject* state = answered;
  // An answer that is a whole device is narrowed to its state, so its other parts do not reach the
  // cache through this update. A device without a state adds nothing.
  if (answered->is_of_type(DOMAIN_TYPE_DEVICE)) {
    const auto* device = dynamic_cast<const IDevice*>(answered);
    state = device != nullptr ? device->get_state() : nullptr;
  }
  if (state != nullptr) {
    add_cache_update_to_list(state, _parent, updates);
  }
}

}  // namespace zubsdk
