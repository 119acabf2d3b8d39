// UpdateDeviceConfigurationQueueItem sets the configuration of a device: a
// PUT of the configuration's UPDATE body to the light's or sensor's own path,
// or, for the bridge's configuration (whose parent is the bridge state), to
// "/config". Cache updates name the device and carry the configuration, as
// the device-state item does with a state.
#pragma once

#include "src/queue/queueitem/UpdateDeviceStateQueueItem.h"

namespace zubsdk {

class UpdateDeviceConfigurationQueueItem : public UpdateDeviceStateQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "UpdateDeviceConfigurationQueueItem";

  // As UpdateDeviceStateQueueItem.
  UpdateDeviceConfigurationQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                                     IBridgeResponseCallback* callback);

  BridgePathMethod get_bridge_path_method(const IDomainObject* object, const BridgeVersion* version) const override;
  void do_post_execution(IBridge* bridge, IBridgeConnection* connection, QueueItemExecutionResult* result,
                         QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;

 protected:
  // An object and a parent that is the bridge state or has an identifier
  // that is set and not empty.
  bool is_valid_domain_object(const IDomainObject* object) const override;
  // The configuration the answer carries: the configuration of a device,
  // else the object itself; null when the answer has no usable object (the
  // debug line is then written).
  const IDomainObject* get_device_config(const QueueItemExecutionResult& result) const;
};

}  // namespace zubsdk
