/*
 * Sends a bodyless DELETE and keeps the bridge state in step with its outcome. The REMOVE is put
 * on the updates list before the outcome is known, and the hook after execution can only withdraw
 * it, never add it. Both hooks therefore have to agree on the cache type they are given.
 */
#include "src/queue/queueitem/DeleteDomainObjectQueueItem.h"

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/device/bridge/state/BridgeStateUpdate.h"
#include "src/domain/types/clip/String.h"
#include "src/utilities/BridgePathMethodConstructor.h"
#include "src/zubparser/ParseResult.h"

namespace zubsdk {

DeleteDomainObjectQueueItem::DeleteDomainObjectQueueItem(const IDomainObject* object,
                                                         BridgeConnectionType allowed_connection_types,
                                                         IBridgeResponseCallback* callback)
    : DomainObjectBaseQueueItem(object, allowed_connection_types, callback) {
  set_class_name(CLASS_NAME);
  set_type(QUEUE_ITEM_TYPE_DELETE_DOMAIN_OBJECT);
}

BridgePathMethod DeleteDomainObjectQueueItem::get_bridge_path_method(const IDomainObject* object,
                                                                     const BridgeVersion* version) const {
  return BridgePathMethodConstructor::get_domain_object_path_method(BridgePathMethodConstructor::ACTION_DELETE, object,
                                                                    version);
}

QueueItemSerializerInfo DeleteDomainObjectQueueItem::get_serializer_info(const IDomainObject* /*object*/) const {
  return {};
}

// The parser is fixed rather than chosen by the object's type, because the answer to a delete
// reports an outcome and carries no resource.
QueueItemParserInfo DeleteDomainObjectQueueItem::get_parser_info(const IDomainObject* /*object*/) const {
  QueueItemParserInfo info;
  info.parser_type = ZUB_PARSER_TYPE_DEFAULT_RESPONSE;
  info.parse_option = PARSE_OPTION_RESPONSE;
  return info;
}

// The identifier is part of the path to delete, so an object without one is refused. The tests run
// from pointer to text to first character, each guarding the next dereference.
bool DeleteDomainObjectQueueItem::is_valid_domain_object(const IDomainObject* object) const {
  const clip::String* const identifier = object != nullptr ? object->get_identifier() : nullptr;
  return identifier != nullptr && identifier->get() != nullptr && identifier->get()[0] != '\0';
}

// Valid means that the bridge gave an understandable answer, not that the delete succeeded: an
// answer holding only an error passes too.
bool DeleteDomainObjectQueueItem::is_valid_response(const ParseResult& parse_result,
                                                    const IDomainObject* /*first_bridge_resource*/) const {
  return holds_error_or_response(parse_result);
}

void DeleteDomainObjectQueueItem::prepare_cache_updates(const IDomainObject* object, QueueCacheType cache_type,
                                                        zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  if (cache_type == QUEUE_CACHE_TYPE_NONE || object == nullptr || updates == nullptr) {
    return;
  }
  updates->push_back({object->get_type(), object->get_identifier(), object, BRIDGE_STATE_UPDATE_TYPE_REMOVE});
}

void DeleteDomainObjectQueueItem::do_post_execution(IBridge* /*bridge*/, IBridgeConnection* /*connection*/,
                                                    QueueItemExecutionResult* result, QueueCacheType cache_type,
                                                    zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  // With AFTER_EXECUTION, a final result with no objects empties the list, so the prepared REMOVE
  // is dropped; with one object it stays. A result marked for retry is not final and leaves the
  // list alone, as does DIRECT.
  if (cache_type == QUEUE_CACHE_TYPE_AFTER_EXECUTION && result != nullptr && !result->retry &&
      result->objects.empty() && updates != nullptr) {
    // No success entry came back: the object stays in the bridge state.
    updates->clear();
  }
}

}  // namespace zubsdk
