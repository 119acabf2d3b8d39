// UpdateSceneStateQueueItem sets the state one light has inside a scene: a
// PUT of the light state (in its scene form) to
// "/scenes/<scene>/lightstates/<light>" on bridges of CLIP API 1.11.0 and
// later, "/scenes/<scene>/lights/<light>/state" before. The object is a
// LightState whose parent is a light whose parent is the scene; the item
// keeps clones of both, the light clone hanging under the scene clone.
// Cache updates name the scene and carry the state, hung under the light.
#pragma once

#include <memory>

#include "src/queue/queueitem/UpdateDeviceStateQueueItem.h"

namespace zubsdk {

class LightPoint;
class LightState;
class Scene;

class UpdateSceneStateQueueItem : public UpdateDeviceStateQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "UpdateSceneStateQueueItem";

  // As UpdateDeviceStateQueueItem; object is a LightState under a light
  // under a scene.
  UpdateSceneStateQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                            IBridgeResponseCallback* callback);
  ~UpdateSceneStateQueueItem() override;

  BridgePathMethod get_bridge_path_method(const IDomainObject* object, const BridgeVersion* version) const override;
  QueueItemSerializerInfo get_serializer_info(const IDomainObject* object) const override;

  void prepare_cache_updates(const IDomainObject* object, QueueCacheType cache_type,
                             zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;
  void do_post_execution(IBridge* bridge, IBridgeConnection* connection, QueueItemExecutionResult* result,
                         QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;

 protected:
  // Hangs state under light and appends {scene's kind, scene's identifier,
  // state, UPDATE}. Nothing for a null argument.
  static void add_light_state_cache_update_to_list(LightState* state, LightPoint* light, Scene* scene,
                                                   zubsdk_lib::Vector<BridgeStateUpdate>* updates);

 private:
  std::unique_ptr<LightPoint> _light;  // a clone of the state's parent, under _scene
  std::unique_ptr<Scene> _scene;       // a clone of the light's parent
};

}  // namespace zubsdk
