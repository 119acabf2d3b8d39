/*
 * Sends a light state whose target is named by two ancestors of the object, a light and a scene.
 * The constructor clones both and links state, light and scene; the path and the cache updates
 * then use these clones and ignore the object passed in. Both cache types end in
 * add_light_state_cache_update_to_list, one with the item's own state, the other with the answered
 * one.
 */
#include "src/queue/queueitem/UpdateSceneStateQueueItem.h"

#include "src/domain/object/device/bridge/state/BridgeStateUpdate.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/Scene.h"
#include "src/utilities/BridgePathMethodConstructor.h"

namespace zubsdk {

UpdateSceneStateQueueItem::UpdateSceneStateQueueItem(const IDomainObject* object,
                                                     BridgeConnectionType allowed_connection_types,
                                                     IBridgeResponseCallback* callback)
    : UpdateDeviceStateQueueItem(object, allowed_connection_types, callback) {
  set_class_name(CLASS_NAME);
  set_type(QUEUE_ITEM_TYPE_UPDATE_SCENE_STATE);
  const auto* const light = object != nullptr ? dynamic_cast<const LightPoint*>(object->get_parent()) : nullptr;
  // Without a light as parent both clones stay null, and the null tests in
  // add_light_state_cache_update_to_list then keep the item from listing any cache update.
  if (light == nullptr) {
    return;
  }
  _light.reset(light->clone());
  if (const auto* scene = dynamic_cast<const Scene*>(light->get_parent())) {
    _scene.reset(scene->clone());
  }
  // This follows both clone steps because it needs the final scene pointer. If the light had no
  // scene above it, _scene is null and so is the light clone's parent.
  _light->set_parent(_scene.get());
  // The state hangs under the item's own light and scene.
  if (IDomainObject* state = get_mutable_domain_object()) {
    state->set_parent(_light.get());
  }
}

// Defined here, where LightPoint and Scene are complete types; the header only declares them, and
// unique_ptr needs the full type to delete its object.
UpdateSceneStateQueueItem::~UpdateSceneStateQueueItem() = default;

BridgePathMethod UpdateSceneStateQueueItem::get_bridge_path_method(const IDomainObject* /*object*/,
                                                                   const BridgeVersion* version) const {
  return BridgePathMethodConstructor::get_resource_device_state_path_method(BridgePathMethodConstructor::ACTION_UPDATE,
                                                                            _scene.get(), _light.get(), version);
}

QueueItemSerializerInfo UpdateSceneStateQueueItem::get_serializer_info(const IDomainObject* /*object*/) const {
  QueueItemSerializerInfo info;
  info.serializer_type = ZUB_SERIALIZER_TYPE_SCENE_LIGHT_STATE;
  info.serialize_option = SERIALIZE_OPTION_UPDATE;
  return info;
}

void UpdateSceneStateQueueItem::add_light_state_cache_update_to_list(LightState* state, LightPoint* light,
                                                                     Scene* scene,
                                                                     zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  if (state == nullptr || light == nullptr || scene == nullptr || updates == nullptr) {
    return;
  }
  // The update's identifier names only the scene, so the state's parent is what tells which light
  // is meant. For light 3 in scene "abc" the entry holds "abc", and 3 is found through the state.
  state->set_parent(light);
  updates->push_back({scene->get_type(), scene->get_identifier(), state, BRIDGE_STATE_UPDATE_TYPE_UPDATE});
}

void UpdateSceneStateQueueItem::prepare_cache_updates(const IDomainObject* /*object*/, QueueCacheType cache_type,
                                                      zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  // The cast gives null when the object is not a LightState, and the helper then adds nothing.
  if (cache_type == QUEUE_CACHE_TYPE_DIRECT) {
    add_light_state_cache_update_to_list(dynamic_cast<LightState*>(get_mutable_domain_object()), _light.get(),
                                         _scene.get(), updates);
  }
}

void UpdateSceneStateQueueItem::do_post_execution(IBridge* /*bridge*/, IBridgeConnection* /*connection*/,
                                                  QueueItemExecutionResult* result, QueueCacheType cache_type,
                                                  zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  if (cache_type != QUEUE_CACHE_TYPE_AFTER_EXECUTION || result == nullptr || result->objects.empty()) {
    return;
  }
  IDomainObject* const answered = result->first_bridge_resource.get();
  if (answered != nullptr && !answered->is_empty()) {
    // The answered state is linked to this item's light clone, so that parent link is good only
    // while the item lives.
    add_light_state_cache_update_to_list(dynamic_cast<LightState*>(answered), _light.get(), _scene.get(), updates);
  }
}

}  // namespace zubsdk
