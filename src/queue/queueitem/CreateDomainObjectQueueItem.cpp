/*
 * Creates an object on the bridge, either as a true create or, when the object already carries an
 * identifier, as an update to that identifier. The choice is made once in the constructor and then
 * steers the path, the body, the parser and the validity check alike. After the answer,
 * do_post_execution settles which object now exists, gives it its identifier where needed and adds
 * it to the cache updates.
 */
#include "src/queue/queueitem/CreateDomainObjectQueueItem.h"

#include <cstring>

#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/device/bridge/state/BridgeStateUpdate.h"
#include "src/domain/types/clip/String.h"
#include "src/queue/queueitem/QueueItemUtil.h"
#include "src/utilities/BridgePathMethodConstructor.h"
#include "src/zubparser/ParseResult.h"
#include "src/zubparser/ZubParserProviderUtil.h"
#include "src/zubserializer/ZubSerializerProviderUtil.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

bool is_set_and_not_empty(const clip::String* text) {
  return text != nullptr && text->get() != nullptr && text->get()[0] != '\0';
}

// Looks for a success entry named exactly "id", the form in which the bridge reports a new
// object's identifier.
bool has_identifier_response(const std::vector<IDomainObject*>& objects) {
  for (const IDomainObject* object : objects) {
    const auto* response = dynamic_cast<const ClipResponse*>(object);
    const clip::String* name = response != nullptr ? response->get_resource_name() : nullptr;
    if (name != nullptr && name->get() != nullptr && std::strcmp(name->get(), "id") == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

CreateDomainObjectQueueItem::CreateDomainObjectQueueItem(const IDomainObject* object,
                                                         BridgeConnectionType allowed_connection_types,
                                                         IBridgeResponseCallback* callback)
    : DomainObjectBaseQueueItem(object, allowed_connection_types, callback),
      _create_by_update(object != nullptr && object->get_identifier() != nullptr) {
  set_class_name(CLASS_NAME);
  set_type(QUEUE_ITEM_TYPE_CREATE_DOMAIN_OBJECT);
  // The identifier of a newly created object is known only from the answer, so the cache is
  // written after execution.
  QueueItemBase::set_cache_type(QUEUE_CACHE_TYPE_AFTER_EXECUTION, true);
}

void CreateDomainObjectQueueItem::set_cache_type(QueueCacheType type, bool force) {
  // A DIRECT request is dropped even when forced, and the earlier type stays in place. NONE is
  // still accepted and turns the cache update off.
  if (type == QUEUE_CACHE_TYPE_DIRECT) {
    return;
  }
  QueueItemBase::set_cache_type(type, force);
}

BridgePathMethod CreateDomainObjectQueueItem::get_bridge_path_method(const IDomainObject* object,
                                                                     const BridgeVersion* version) const {
  return BridgePathMethodConstructor::get_domain_object_path_method(
      _create_by_update ? BridgePathMethodConstructor::ACTION_UPDATE : BridgePathMethodConstructor::ACTION_CREATE,
      object, version);
}

QueueItemSerializerInfo CreateDomainObjectQueueItem::get_serializer_info(const IDomainObject* object) const {
  QueueItemSerializerInfo info;
  info.serializer_type = ZubSerializerProviderUtil::get_serializer_type(object);
  info.serialize_option = _create_by_update ? SERIALIZE_OPTION_UPDATE : SERIALIZE_OPTION_CREATE;
  return info;
}

QueueItemParserInfo CreateDomainObjectQueueItem::get_parser_info(const IDomainObject* object) const {
  QueueItemParserInfo info;
  info.parser_type = ZubParserProviderUtil::get_parser_type(object, !_create_by_update);
  info.parse_option = PARSE_OPTION_RESPONSE;
  return info;
}

bool CreateDomainObjectQueueItem::is_valid_domain_object(const IDomainObject* object) const {
  if (object == nullptr) {
    return false;
  }
  // An identifier that is present but empty selects the update path yet names no target, so the
  // object is refused. A plain create needs no identifier.
  return !_create_by_update || is_set_and_not_empty(object->get_identifier());
}

bool CreateDomainObjectQueueItem::is_valid_response(const ParseResult& parse_result,
                                                    const IDomainObject* first_bridge_resource) const {
  // An "id" entry alone makes the answer valid; the base class's check decides only when there is
  // none.
  return has_identifier_response(parse_result.get_domain_objects()) ||
         DomainObjectBaseQueueItem::is_valid_response(parse_result, first_bridge_resource);
}

void CreateDomainObjectQueueItem::do_post_execution(IBridge* /*bridge*/, IBridgeConnection* /*connection*/,
                                                    QueueItemExecutionResult* result, QueueCacheType cache_type,
                                                    zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  IDomainObject* const object = get_mutable_domain_object();
  if (result == nullptr || object == nullptr || result->objects.empty()) {
    return;
  }
  const clip::String* const identifier = QueueItemUtil::get_identifier_from_response(result->objects);
  IDomainObject* created = nullptr;
  // A lone "id" entry without errors means that the object was created as sent. An answer of just
  // id "5" gives the item's own object identifier 5 and makes it the one added to the cache. With
  // further entries or errors, the resource parsed from the answer is used instead.
  if (identifier != nullptr && QueueItemUtil::get_clip_responses(result->objects).size() == 1 &&
      result->errors.empty()) {
    // At any security level but NORMAL the identifier is masked, so it does not reach the log.
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << numbered_log_prefix()
             << ": do_post_execution: domain object with type " << static_cast<int>(object->get_type())
             << " created and has id: "
             << (get_security_level() != zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL ? "***"
                 : identifier->get() != nullptr                                       ? identifier->get()
                                                                                      : log::LOG_NULLPTR)
             << log::endl;
    object->set_identifier(identifier);
    created = object;
  } else {
    created = result->first_bridge_resource.get();
    if (created == nullptr || created->is_empty()) {
      return;
    }
    // An answer without an "id" entry does not name its target, so the resource takes over the
    // identifier that the item was sent with.
    if (identifier == nullptr && object->get_identifier() != nullptr) {
      created->set_identifier(object->get_identifier());
    }
  }
  // Only the cache update depends on the cache type; the identifier has been set by now even with
  // NONE.
  if (cache_type != QUEUE_CACHE_TYPE_NONE && updates != nullptr) {
    add_cache_update_to_list(created, updates);
  }
}

void CreateDomainObjectQueueItem::add_cache_update_to_list(IDomainObject* object,
                                                           zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  // Uses ADD, where the scene recall uses UPDATE, since the object may be new to the bridge state.
  // The identifier must be set on the object before this call.
  updates->push_back({object->get_type(), object->get_identifier(), object, BRIDGE_STATE_UPDATE_TYPE_ADD});
}

}  // namespace zubsdk
