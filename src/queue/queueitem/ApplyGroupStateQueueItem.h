// ApplyGroupStateQueueItem sends a light state to every light of a group: a
// PUT of the state's UPDATE body to "/groups/<id>/action". The state's parent
// is the group (Group::apply sets it); cache updates name the group and carry
// the state, as the device-state item does for a device.
#pragma once

#include "src/queue/queueitem/UpdateDeviceStateQueueItem.h"

namespace zubsdk {

class ApplyGroupStateQueueItem : public UpdateDeviceStateQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "ApplyGroupStateQueueItem";

  // As UpdateDeviceStateQueueItem; object's parent is the group.
  ApplyGroupStateQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                           IBridgeResponseCallback* callback);

  BridgePathMethod get_bridge_path_method(const IDomainObject* object, const BridgeVersion* version) const override;
  void do_post_execution(IBridge* bridge, IBridgeConnection* connection, QueueItemExecutionResult* result,
                         QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;
};

}  // namespace zubsdk
