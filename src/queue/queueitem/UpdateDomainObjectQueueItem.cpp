/*
 * Supplies what sets an update request apart from other items that act on one domain object. The
 * cache work is split by cache type: prepare_cache_updates lists the item's own object before the
 * request, do_post_execution lists the answered object after it, and both routes end in
 * add_cache_update_to_list. The check for a newly created object comes first in do_post_execution,
 * whatever the cache type, because it turns the whole result into a failure.
 */
#include "src/queue/queueitem/UpdateDomainObjectQueueItem.h"

#include <cstring>

#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/device/bridge/state/BridgeStateUpdate.h"
#include "src/domain/object/error/ClipError.h"
#include "src/domain/types/clip/String.h"
#include "src/queue/queueitem/QueueItemUtil.h"
#include "src/utilities/BridgePathMethodConstructor.h"
#include "src/zubparser/ZubParserProviderUtil.h"
#include "src/zubserializer/ZubSerializerProviderUtil.h"

namespace zubsdk {

UpdateDomainObjectQueueItem::UpdateDomainObjectQueueItem(const IDomainObject* object,
                                                         BridgeConnectionType allowed_connection_types,
                                                         IBridgeResponseCallback* callback)
    : DomainObjectBaseQueueItem(object, allowed_connection_types, callback) {
  set_class_name(CLASS_NAME);
  set_type(QUEUE_ITEM_TYPE_UPDATE_DOMAIN_OBJECT);
}

BridgePathMethod UpdateDomainObjectQueueItem::get_bridge_path_method(const IDomainObject* object,
                                                                     const BridgeVersion* version) const {
  return BridgePathMethodConstructor::get_domain_object_path_method(BridgePathMethodConstructor::ACTION_UPDATE, object,
                                                                    version);
}

QueueItemSerializerInfo UpdateDomainObjectQueueItem::get_serializer_info(const IDomainObject* object) const {
  QueueItemSerializerInfo info;
  // The serializer is looked up from the object, so one item class serves different kinds of
  // domain object; only the option is fixed.
  info.serializer_type = ZubSerializerProviderUtil::get_serializer_type(object);
  info.serialize_option = SERIALIZE_OPTION_UPDATE;
  return info;
}

QueueItemParserInfo UpdateDomainObjectQueueItem::get_parser_info(const IDomainObject* object) const {
  QueueItemParserInfo info;
  info.parser_type = ZubParserProviderUtil::get_parser_type(object, false);
  info.parse_option = PARSE_OPTION_RESPONSE;
  return info;
}

// The tests run from the outside in, so each pointer is known to be set before the next is read.
// An identifier holding "" is refused, one holding "7" passes.
bool UpdateDomainObjectQueueItem::is_valid_domain_object(const IDomainObject* object) const {
  const clip::String* const identifier = object != nullptr ? object->get_identifier() : nullptr;
  return identifier != nullptr && identifier->get() != nullptr && identifier->get()[0] != '\0';
}

void UpdateDomainObjectQueueItem::prepare_cache_updates(const IDomainObject* object, QueueCacheType cache_type,
                                                        zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  // Another cache type adds nothing here; AFTER_EXECUTION is served in do_post_execution, so one
  // change is not listed twice.
  if (cache_type == QUEUE_CACHE_TYPE_DIRECT && object != nullptr && updates != nullptr) {
    add_cache_update_to_list(object, updates);
  }
}

std::unique_ptr<ClipError> UpdateDomainObjectQueueItem::check_for_create_on_update(
    const QueueItemExecutionResult& result) {
  for (const auto& response : QueueItemUtil::get_clip_responses(result.objects)) {
    const clip::String* const name = response->get_resource_name();
    // The null test on the text must precede strcmp, which may not be given null. The whole name
    // has to match: "id" counts, "identifier" does not. The first match ends the search, so
    // several such entries still give one error.
    if (name != nullptr && name->get() != nullptr && std::strcmp(name->get(), "id") == 0) {
      const clip::ErrorType type(static_cast<clip::ErrorTypeType>(CREATED_ON_UPDATE_ERROR_TYPE));
      const clip::String description(CREATED_ON_UPDATE_DESCRIPTION);
      return std::make_unique<ClipError>(nullptr, &type, nullptr, &description);
    }
  }
  return nullptr;
}

void UpdateDomainObjectQueueItem::do_post_execution(IBridge* /*bridge*/, IBridgeConnection* /*connection*/,
                                                    QueueItemExecutionResult* result, QueueCacheType cache_type,
                                                    zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  if (result == nullptr) {
    return;
  }
  // This has to run while result->objects is still filled, since the check reads the responses
  // from there. Errors already in the result are kept, and the new one is appended after them.
  if (std::unique_ptr<ClipError> error = check_for_create_on_update(*result)) {
    result->code = RETURN_CODE_ERROR;
    result->objects.clear();
    result->first_bridge_resource.reset();
    result->errors.emplace_back(std::move(error));
    return;
  }
  if (cache_type != QUEUE_CACHE_TYPE_AFTER_EXECUTION || updates == nullptr || result->objects.empty()) {
    return;
  }
  const IDomainObject* const answered = result->first_bridge_resource.get();
  if (answered != nullptr && !answered->is_empty()) {
    add_cache_update_to_list(answered, updates);
  }
}

// Neither pointer is tested here; both callers in this class have done so.
void UpdateDomainObjectQueueItem::add_cache_update_to_list(const IDomainObject* object,
                                                           zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  updates->push_back({object->get_type(), object->get_identifier(), object, BRIDGE_STATE_UPDATE_TYPE_UPDATE});
}

}  // namespace zubsdk
