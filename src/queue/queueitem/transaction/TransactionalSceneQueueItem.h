// The scene transactions. TransactionalSceneQueueItem holds what both need:
// one member per light of the scene that has a state, each an update of
// that state stored in the scene.
//
// TransactionalCreateSceneQueueItem creates the scene without its light
// states (its cache type becomes AFTER_EXECUTION unless it is NONE); once the
// create answered with the new identifier, the light states follow as
// members of the same transaction. Without an identifier the transaction
// ends with the create's result.
//
// TransactionalUpdateSceneQueueItem updates the scene (without its light
// states when the cache type is AFTER_EXECUTION); when the bridge took the
// update (objects came back and no error of type 801, the create-on-update
// failure) the light states follow, with cache type NONE where the
// transaction's was DIRECT.
#pragma once

#include "src/queue/queueitem/transaction/TransactionalQueueItem.h"

namespace zubsdk {

class LightPoint;
class LightState;
class Scene;

class TransactionalSceneQueueItem : public TransactionalQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "TransactionalSceneQueueItem";

  // scene is cloned; callback is borrowed.
  TransactionalSceneQueueItem(const IDomainObject* scene, BridgeConnectionType allowed_connection_types,
                              IBridgeResponseCallback* callback);

 protected:
  TransactionalSceneQueueItem(const IDomainObject* scene, BridgeConnectionType allowed_connection_types,
                              IBridgeResponseCallback* callback, QueueItemType type, const char* class_name);

  // The transaction's own scene (its clone), or null when given no scene.
  Scene* get_scene();

  void prepare_update_scene_state_commits(Scene& scene, const QueueItemConfig& config);
  void prepare_update_scene_state_commit(const Scene& scene, LightPoint& light, const LightState& state,
                                         const QueueItemConfig& config);
  static void remove_light_states_from_scene(Scene& scene);
};

class TransactionalCreateSceneQueueItem : public TransactionalSceneQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "TransactionalCreateSceneQueueItem";

  TransactionalCreateSceneQueueItem(const IDomainObject* scene, BridgeConnectionType allowed_connection_types,
                                    IBridgeResponseCallback* callback);

 protected:
  void prepare_commits() override;

 private:
  void prepare_create_scene_commit(const Scene& scene, const QueueItemConfig& config);
  void handle_create_scene_commit_execution_result(const IDomainObject* created, const QueueItemConfig& config);
};

class TransactionalUpdateSceneQueueItem : public TransactionalSceneQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "TransactionalUpdateSceneQueueItem";

  TransactionalUpdateSceneQueueItem(const IDomainObject* scene, BridgeConnectionType allowed_connection_types,
                                    IBridgeResponseCallback* callback);

 protected:
  void prepare_commits() override;

 private:
  void prepare_update_scene_commit(const Scene& scene, const QueueItemConfig& config);
  void handle_update_scene_commit_execution_result(const QueueItemConfig& config,
                                                   const QueueItemExecutionResult& result);
};

}  // namespace zubsdk
