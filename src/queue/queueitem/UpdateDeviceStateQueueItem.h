// UpdateDeviceStateQueueItem sets the state of a device: a PUT of the
// state's UPDATE body to the light's "/lights/<id>/state" (a sensor's state
// goes to the sensor's own path). The kinds below it send a configuration,
// the bridge's configuration, a group's state and one light's state inside a
// scene the same way, each to its own path.
//
// The item keeps the object's parent (the device of a state or
// configuration, the group of a group state, the light of a scene light
// state) as a clone of its own, except for a bridge state (the parent of a
// bridge configuration), which is kept as a plain pointer and never deleted:
// it is the bridge's own and outlives its queue. The item's object hangs
// under that parent.
//
// Cache updates name the parent and carry the state: with DIRECT the item's
// state is written when the item is prepared (and stays when the request
// fails), with AFTER_EXECUTION the state the answer confirmed.
#pragma once

#include <memory>
#include <string>

#include "src/queue/queueitem/DomainObjectBaseQueueItem.h"

namespace zubsdk {

class UpdateDeviceStateQueueItem : public DomainObjectBaseQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "UpdateDeviceStateQueueItem";

  // As DomainObjectBaseQueueItem; the parent is taken from object.
  UpdateDeviceStateQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                             IBridgeResponseCallback* callback);
  ~UpdateDeviceStateQueueItem() override;

  BridgePathMethod get_bridge_path_method(const IDomainObject* object, const BridgeVersion* version) const override;
  QueueItemSerializerInfo get_serializer_info(const IDomainObject* object) const override;
  QueueItemParserInfo get_parser_info(const IDomainObject* object) const override;

  void prepare_cache_updates(const IDomainObject* object, QueueCacheType cache_type,
                             zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;
  void do_post_execution(IBridge* bridge, IBridgeConnection* connection, QueueItemExecutionResult* result,
                         QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;

  // The item's parent (owned by the item unless a bridge state), or null.
  const IDomainObject* get_parent() const { return _parent; }

 protected:
  // An object and a parent whose identifier is set and not empty.
  bool is_valid_domain_object(const IDomainObject* object) const override;
  // Appends {parent's kind, parent's identifier, object, UPDATE}.
  void add_cache_update_to_list(const IDomainObject* object, const IDomainObject* parent,
                                zubsdk_lib::Vector<BridgeStateUpdate>* updates) const;
  // The debug line of an answer without a usable object.
  void log_no_answer_object(const std::string& prefix) const;

 private:
  IDomainObject* _parent = nullptr;             // _owned_parent's, or a bridge state (not owned)
  std::unique_ptr<IDomainObject> _owned_parent;  // the clone, when the parent is not a bridge state
};

}  // namespace zubsdk
