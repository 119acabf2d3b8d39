// ApplyGroupSceneQueueItem recalls a scene on a group: a PUT of
// {"scene": <id>} to "/groups/<group>/action". The object is the scene, whose
// parent is the group (Group::apply sets it); the item keeps a clone of the
// group, and its scene hangs under that clone.
//
// The recall is written into the bridge state when the item is prepared (any
// cache type but NONE): every member light of the group for which the scene
// holds a state gets that state. With AFTER_EXECUTION those updates are
// dropped when the answer held no success entry.
#pragma once

#include <memory>

#include "src/queue/queueitem/DomainObjectBaseQueueItem.h"

namespace zubsdk {

class Group;

class ApplyGroupSceneQueueItem : public DomainObjectBaseQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "ApplyGroupSceneQueueItem";

  // As DomainObjectBaseQueueItem; object is a Scene under the group to recall
  // it on.
  ApplyGroupSceneQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                           IBridgeResponseCallback* callback);
  ~ApplyGroupSceneQueueItem() override;

  BridgePathMethod get_bridge_path_method(const IDomainObject* object, const BridgeVersion* version) const override;
  QueueItemSerializerInfo get_serializer_info(const IDomainObject* object) const override;
  QueueItemParserInfo get_parser_info(const IDomainObject* object) const override;

  void prepare_cache_updates(const IDomainObject* object, QueueCacheType cache_type,
                             zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;
  void do_post_execution(IBridge* bridge, IBridgeConnection* connection, QueueItemExecutionResult* result,
                         QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;

  // The item's group (owned by the item), or null.
  const Group* get_group() const { return _group.get(); }

 protected:
  // Valid when the answer held at least one error or one CLIP response.
  bool is_valid_response(const ParseResult& parse_result, const IDomainObject* first_bridge_resource) const override;

 private:
  std::unique_ptr<Group> _group;  // a clone of the scene's parent; keeps that group's own parent
};

}  // namespace zubsdk
