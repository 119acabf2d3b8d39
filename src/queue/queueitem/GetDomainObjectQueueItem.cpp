/*
 * Fetches one object with a bodyless GET and turns the parsed resource into a REPLACE for the
 * bridge state. Nothing is listed before the answer, which is why the cache type is fixed in the
 * constructor and DIRECT is filtered out afterwards. Any doubt about the answer leaves the updates
 * list as it was.
 */
#include "src/queue/queueitem/GetDomainObjectQueueItem.h"

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/device/bridge/state/BridgeStateUpdate.h"
#include "src/utilities/BridgePathMethodConstructor.h"
#include "src/zubparser/ZubParserProviderUtil.h"

namespace zubsdk {

GetDomainObjectQueueItem::GetDomainObjectQueueItem(const IDomainObject* object,
                                                   BridgeConnectionType allowed_connection_types,
                                                   IBridgeResponseCallback* callback)
    : DomainObjectBaseQueueItem(object, allowed_connection_types, callback) {
  set_class_name(CLASS_NAME);
  set_type(QUEUE_ITEM_TYPE_GET_DOMAIN_OBJECT);
  // Forced, so it holds whatever type was set before; later unforced calls then find the type
  // already set.
  QueueItemBase::set_cache_type(QUEUE_CACHE_TYPE_AFTER_EXECUTION, true);
}

void GetDomainObjectQueueItem::set_cache_type(QueueCacheType type, bool force) {
  // Dropped silently, even when forced: the item keeps the type it had.
  if (type == QUEUE_CACHE_TYPE_DIRECT) {
    return;
  }
  QueueItemBase::set_cache_type(type, force);
}

BridgePathMethod GetDomainObjectQueueItem::get_bridge_path_method(const IDomainObject* object,
                                                                  const BridgeVersion* version) const {
  return BridgePathMethodConstructor::get_domain_object_path_method(BridgePathMethodConstructor::ACTION_GET, object,
                                                                    version);
}

QueueItemSerializerInfo GetDomainObjectQueueItem::get_serializer_info(const IDomainObject* /*object*/) const {
  return {};
}

// The parser follows the object's kind, since the answer is the resource itself and not a list of
// outcomes.
QueueItemParserInfo GetDomainObjectQueueItem::get_parser_info(const IDomainObject* object) const {
  QueueItemParserInfo info;
  info.parser_type = ZubParserProviderUtil::get_parser_type(object, false);
  info.parse_option = PARSE_OPTION_FETCH_RESPONSE;
  return info;
}

void GetDomainObjectQueueItem::do_post_execution(IBridge* /*bridge*/, IBridgeConnection* /*connection*/,
                                                 QueueItemExecutionResult* result, QueueCacheType cache_type,
                                                 zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  const IDomainObject* const object = get_domain_object();
  if (cache_type != QUEUE_CACHE_TYPE_AFTER_EXECUTION || result == nullptr || updates == nullptr ||
      object == nullptr || result->objects.empty()) {
    return;
  }
  const IDomainObject* const fetched = result->first_bridge_resource.get();
  // An empty resource would otherwise overwrite a known object with nothing.
  if (fetched == nullptr || fetched->is_empty()) {
    return;
  }
  // Type and identifier come from the object that was asked for, not from the answer, so the
  // REPLACE reaches the right entry even if the fetched object carries no identifier. The fetched
  // object itself is borrowed from result.
  updates->push_back({object->get_type(), object->get_identifier(), fetched, BRIDGE_STATE_UPDATE_TYPE_REPLACE});
}

}  // namespace zubsdk
