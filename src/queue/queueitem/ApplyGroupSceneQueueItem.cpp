/*
 * Sends a scene recall for a group and predicts its effect on the group's lights. The constructor
 * clones the group and hangs the item's scene under the clone; the request path and the cache
 * updates are then both worked out from that clone. prepare_cache_updates fills the list of
 * updates from the states stored in the scene, and do_post_execution may empty it again once the
 * answer is known.
 */
#include "src/queue/queueitem/ApplyGroupSceneQueueItem.h"

#include "src/domain/object/device/bridge/state/BridgeStateUpdate.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Scene.h"
#include "src/utilities/BridgePathMethodConstructor.h"
#include "src/zubparser/ParseResult.h"

namespace zubsdk {

ApplyGroupSceneQueueItem::ApplyGroupSceneQueueItem(const IDomainObject* object,
                                                   BridgeConnectionType allowed_connection_types,
                                                   IBridgeResponseCallback* callback)
    : DomainObjectBaseQueueItem(object, allowed_connection_types, callback) {
  set_class_name(CLASS_NAME);
  set_type(QUEUE_ITEM_TYPE_APPLY_GROUP_SCENE);
  // The cast gives null when the scene has no parent or its parent is not a Group; _group then
  // stays empty and no cache updates are prepared.
  const auto* const group = object != nullptr ? dynamic_cast<const Group*>(object->get_parent()) : nullptr;
  if (group != nullptr) {
    // The clone keeps the group's own parent (its bridge state): hanging it
    // under the scene that hangs under it would make a parent cycle, and
    // walking up to the bridge would never end.
    _group.reset(group->clone());
  }
  if (IDomainObject* scene = get_mutable_domain_object()) {
    // Replaces the parent even when there is no clone, in which case the scene ends up with none.
    scene->set_parent(_group.get());
  }
}

// Defined here, where Group is a complete type, because the header only declares it and destroying
// the unique_ptr needs the full definition.
ApplyGroupSceneQueueItem::~ApplyGroupSceneQueueItem() = default;

BridgePathMethod ApplyGroupSceneQueueItem::get_bridge_path_method(const IDomainObject* /*object*/,
                                                                  const BridgeVersion* version) const {
  // The action belongs to the group, so the path comes from the clone and the scene passed in is
  // not used.
  return BridgePathMethodConstructor::get_resource_action_path_method(BridgePathMethodConstructor::ACTION_APPLY,
                                                                      _group.get(), version);
}

QueueItemSerializerInfo ApplyGroupSceneQueueItem::get_serializer_info(const IDomainObject* /*object*/) const {
  QueueItemSerializerInfo info;
  info.serializer_type = ZUB_SERIALIZER_TYPE_RECALL_SCENE;
  info.serialize_option = SERIALIZE_OPTION_DEFAULT;
  return info;
}

QueueItemParserInfo ApplyGroupSceneQueueItem::get_parser_info(const IDomainObject* /*object*/) const {
  QueueItemParserInfo info;
  info.parser_type = ZUB_PARSER_TYPE_DEFAULT_RESPONSE;
  info.parse_option = PARSE_OPTION_RESPONSE;
  return info;
}

bool ApplyGroupSceneQueueItem::is_valid_response(const ParseResult& parse_result,
                                                 const IDomainObject* /*first_bridge_resource*/) const {
  return holds_error_or_response(parse_result);
}

void ApplyGroupSceneQueueItem::prepare_cache_updates(const IDomainObject* object, QueueCacheType cache_type,
                                                     zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  const auto* const scene = dynamic_cast<const Scene*>(object);
  const Group::LightIdentifiers* const identifiers = _group != nullptr ? _group->get_light_identifiers() : nullptr;
  if (cache_type == QUEUE_CACHE_TYPE_NONE || scene == nullptr || identifiers == nullptr || updates == nullptr) {
    return;
  }
  // Goes by the group's lights, not the scene's. If the group has lights 1 and 2 and the scene
  // holds states for 2 and 3, only light 2 gets an update.
  for (const clip::String* identifier : identifiers->elements()) {
    const LightPoint* const light = scene->get_light(identifier);
    const auto* const state = light != nullptr ? dynamic_cast<const LightState*>(light->get_state()) : nullptr;
    if (state != nullptr) {
      updates->push_back({light->get_type(), light->get_identifier(), state, BRIDGE_STATE_UPDATE_TYPE_UPDATE});
    }
  }
}

void ApplyGroupSceneQueueItem::do_post_execution(IBridge* /*bridge*/, IBridgeConnection* /*connection*/,
                                                 QueueItemExecutionResult* result, QueueCacheType cache_type,
                                                 zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  // One success entry is enough to keep all prepared updates, even if errors came with it. Other
  // cache types keep their updates whatever the answer was.
  if (cache_type == QUEUE_CACHE_TYPE_AFTER_EXECUTION && result != nullptr && result->objects.empty() &&
      updates != nullptr) {
    updates->clear();
  }
}

}  // namespace zubsdk
