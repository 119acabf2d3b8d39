/*
 * Writes a scene in two stages within one transaction: first a member that creates or updates the
 * scene itself, then, from that member's result handler, one state update per light that has a
 * state. prepare_commits adds the first stage with add_commit; the handler adds the second and
 * calls commit again, so that the new members reach the queue. Both stages read the transaction's
 * own scene clone, which keeps its light states even when the copy that is sent loses them. The
 * config made during preparation is copied into the handler, so the second stage runs with the
 * same settings, save for an update's DIRECT cache type.
 */
#include "src/queue/queueitem/transaction/TransactionalSceneQueueItem.h"

#include <memory>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/error/ClipError.h"
#include "src/domain/object/resource/Scene.h"
#include "src/queue/QueueItemProvider.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// The bridge's answer to an update of a scene it does not have.
constexpr int CLIP_ERROR_TYPE_CREATE_ON_UPDATE = 801;

// An identifier for the log: "" when absent or unset (an unset one has no text).
std::string scene_queue_item_text_of(const clip::String* text) {
  // Both pointers are checked because building a std::string from a null character pointer is
  // undefined.
  return text != nullptr && text->get() != nullptr ? text->get() : std::string();
}

// Scans the errors for a ClipError of type 801. Errors of another class and those without a type
// are passed over: a list with types 7 and 801 gives true at its second entry, an empty list gives
// false.
bool has_create_on_update_error(const QueueItemExecutionResult& result) {
  for (const auto& error : result.errors) {
    const auto* clip_error = dynamic_cast<const ClipError*>(error.get());
    if (clip_error != nullptr && clip_error->get_error_type() != nullptr &&
        static_cast<int>(clip_error->get_error_type()->get()) == CLIP_ERROR_TYPE_CREATE_ON_UPDATE) {
      return true;
    }
  }
  return false;
}

}  // namespace

TransactionalSceneQueueItem::TransactionalSceneQueueItem(const IDomainObject* scene,
                                                         BridgeConnectionType allowed_connection_types,
                                                         IBridgeResponseCallback* callback)
    : TransactionalSceneQueueItem(scene, allowed_connection_types, callback, QUEUE_ITEM_TYPE_TRANSACTIONAL,
                                  CLASS_NAME) {}

TransactionalSceneQueueItem::TransactionalSceneQueueItem(const IDomainObject* scene,
                                                         BridgeConnectionType allowed_connection_types,
                                                         IBridgeResponseCallback* callback, QueueItemType type,
                                                         const char* class_name)
    : TransactionalQueueItem(scene, allowed_connection_types, callback, type, class_name) {}

// Null when the transaction holds no object or one that is not a Scene, so callers check it. It is
// the same object on each call, which lets a handler change it for the members built afterwards.
Scene* TransactionalSceneQueueItem::get_scene() { return dynamic_cast<Scene*>(get_mutable_domain_object()); }

// Null lights and lights without a state are skipped: of three lights with one lacking a state,
// two members are added. Nothing is put on the queue here; the handlers call commit once this
// returns.
void TransactionalSceneQueueItem::prepare_update_scene_state_commits(Scene& scene, const QueueItemConfig& config) {
  bool any = false;
  if (const Scene::Lights* lights = scene.get_lights()) {
    for (LightPoint* light : lights->get()) {
      if (light != nullptr && light->get_state() != nullptr) {
        prepare_update_scene_state_commit(scene, *light, *light->get_state(), config);
        any = true;
      }
    }
  }
  if (!any) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": prepare_update_scene_state_commits: no light states to update for the scene" << log::endl;
  }
}

void TransactionalSceneQueueItem::prepare_update_scene_state_commit(const Scene& scene, LightPoint& light,
                                                                    const LightState& state,
                                                                    const QueueItemConfig& config) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << ": prepare_update_scene_state_commit: prepare queue item for light with id: "
           << scene_queue_item_text_of(light.get_identifier()) << " and scene with id: " << scene_queue_item_text_of(scene.get_identifier())
           << log::endl;
  // The item copies the state and reads its parents (the light, in the
  // scene) when it is made.
  const std::unique_ptr<LightState> copy(state.clone());
  // The parent must be set before get_item, since the item finds its light, and through it the
  // scene, while it is constructed. The copy may go at the end of this method because the item
  // keeps its own.
  copy->set_parent(&light);
  std::shared_ptr<IQueueItem> member = QueueItemProvider::get_item(
      QUEUE_ITEM_TYPE_UPDATE_SCENE_STATE, nullptr, config.allowed_connection_types, copy.get());
  // A light for which no item can be made is left out; the loop in the caller goes on with the
  // others.
  if (member == nullptr) {
    return;
  }
  // The settings go in before add_commit, because the move leaves member empty.
  set_config_on_queue_item(config, *member);
  add_commit(std::move(member));
}

void TransactionalSceneQueueItem::remove_light_states_from_scene(Scene& scene) { scene.reset_light_states(nullptr); }

// ------------------------------------------------------------------ create

TransactionalCreateSceneQueueItem::TransactionalCreateSceneQueueItem(const IDomainObject* scene,
                                                                     BridgeConnectionType allowed_connection_types,
                                                                     IBridgeResponseCallback* callback)
    : TransactionalSceneQueueItem(scene, allowed_connection_types, callback,
                                  QUEUE_ITEM_TYPE_TRANSACTIONAL_CREATE_SCENE_QUEUE_ITEM, CLASS_NAME) {}

void TransactionalCreateSceneQueueItem::prepare_commits() {
  // This has to come before make_config, which reads the current settings: a DIRECT transaction
  // thus gives AFTER_EXECUTION to the create member and to the light state members after it. NONE
  // stays NONE.
  if (get_cache_type() != QUEUE_CACHE_TYPE_NONE) {
    set_cache_type(QUEUE_CACHE_TYPE_AFTER_EXECUTION, true);
  }
  if (const Scene* scene = get_scene()) {
    prepare_create_scene_commit(*scene, make_config());
  }
}

void TransactionalCreateSceneQueueItem::prepare_create_scene_commit(const Scene& scene,
                                                                    const QueueItemConfig& config) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << ": prepare_create_scene_queue_item: prepare queue item" << log::endl;
  // The states are stripped from a clone, since the handler still needs them in the transaction's
  // scene once the create has answered.
  const std::unique_ptr<Scene> without_states(scene.clone());
  remove_light_states_from_scene(*without_states);
  std::shared_ptr<IQueueItem> member = QueueItemProvider::get_item(
      QUEUE_ITEM_TYPE_CREATE_DOMAIN_OBJECT, nullptr, config.allowed_connection_types, without_states.get());
  // Without this member the transaction has no commit at all, and prepare then answers
  // RETURN_CODE_ERROR.
  if (member == nullptr) {
    return;
  }
  set_config_on_queue_item(config, *member);
  // config is captured by value because the caller's object is a temporary that is gone when the
  // handler runs. The raw this stays valid, as each member holds the transaction by shared
  // pointer.
  add_commit(std::move(member), [this, config](const std::shared_ptr<IQueueItem>& created, QueueItemExecutionResult) {
    handle_create_scene_commit_execution_result(created->get_domain_object(), config);
  });
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << ": prepare_and_enable_create_scene_commit: queue item and commit prepared" << log::endl;
}

void TransactionalCreateSceneQueueItem::handle_create_scene_commit_execution_result(const IDomainObject* created,
                                                                                   const QueueItemConfig& config) {
  // The create item gives its scene the identifier the bridge answered.
  Scene* const scene = get_scene();
  // Returning without new members lets the transaction complete with the create's result, as light
  // states cannot be addressed without a scene identifier.
  if (created == nullptr || created->get_identifier() == nullptr || scene == nullptr) {
    return;
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << ": handle_create_scene_commit_execution_result: commit execution result processed, prepare and "
              "commit update scene sate commits"
           << log::endl;
  // The identifier must be set before the state members are built, because each reads its scene
  // through the light's parents at construction.
  scene->set_identifier(created->get_identifier());
  prepare_update_scene_state_commits(*scene, config);
  commit();
}

// ------------------------------------------------------------------ update

TransactionalUpdateSceneQueueItem::TransactionalUpdateSceneQueueItem(const IDomainObject* scene,
                                                                     BridgeConnectionType allowed_connection_types,
                                                                     IBridgeResponseCallback* callback)
    : TransactionalSceneQueueItem(scene, allowed_connection_types, callback,
                                  QUEUE_ITEM_TYPE_TRANSACTIONAL_UPDATE_SCENE_QUEUE_ITEM, CLASS_NAME) {}

void TransactionalUpdateSceneQueueItem::prepare_commits() {
  if (const Scene* scene = get_scene()) {
    prepare_update_scene_commit(*scene, make_config());
  }
}

void TransactionalUpdateSceneQueueItem::prepare_update_scene_commit(const Scene& scene,
                                                                    const QueueItemConfig& config) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << ": prepare_update_scene_commit: prepare queue item" << log::endl;
  const std::unique_ptr<Scene> sent(scene.clone());
  // With any other cache type the clone keeps its light states, so a DIRECT update carries them in
  // its cache change.
  if (config.cache_type == QUEUE_CACHE_TYPE_AFTER_EXECUTION) {
    remove_light_states_from_scene(*sent);
  }
  std::shared_ptr<IQueueItem> member = QueueItemProvider::get_item(
      QUEUE_ITEM_TYPE_UPDATE_DOMAIN_OBJECT, nullptr, config.allowed_connection_types, sent.get());
  if (member == nullptr) {
    return;
  }
  set_config_on_queue_item(config, *member);
  // The handler takes the result rather than the member, because an update's scene already has its
  // identifier and what matters is whether the bridge accepted the change.
  add_commit(std::move(member), [this, config](const std::shared_ptr<IQueueItem>&, QueueItemExecutionResult result) {
    handle_update_scene_commit_execution_result(config, result);
  });
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << ": prepare_update_scene_commit: queue item and commit prepared" << log::endl;
}

void TransactionalUpdateSceneQueueItem::handle_update_scene_commit_execution_result(
    const QueueItemConfig& config, const QueueItemExecutionResult& result) {
  Scene* const scene = get_scene();
  // Each condition ends the transaction with the update's own result. An 801 error stops it even
  // when objects came back as well, and an answer without objects stops it even when it holds no
  // error.
  if (scene == nullptr || has_create_on_update_error(result) || result.objects.empty()) {
    return;
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << ": handle_update_scene_commit_execution_result: execution result of commit processed, prepare update "
              "scene sate commits"
           << log::endl;
  QueueItemConfig states_config = config;
  if (states_config.cache_type == QUEUE_CACHE_TYPE_DIRECT) {
    // The scene's direct update already carried its light states.
    states_config.cache_type = QUEUE_CACHE_TYPE_NONE;
  }
  prepare_update_scene_state_commits(*scene, states_config);
  // Runs while the update's handler is still counted as running, so the transaction cannot
  // complete between adding the state members and committing them.
  commit();
}

}  // namespace zubsdk
