// UpdateBridgeConfigurationQueueItem sets the bridge's configuration: a PUT
// of its UPDATE body to "/config". Beyond what the configuration item does,
// an answer that changes the bridge's IP address moves the local connection
// to the new address, while that connection is connected.
//
// The user name travels to that address in every URL, so an address is
// taken only when it is a plain dotted IPv4 address (four decimal numbers
// from 0 to 255 and nothing else); anything else is logged and ignored.
#pragma once

#include "src/queue/queueitem/UpdateDeviceConfigurationQueueItem.h"

namespace zubsdk {

class BridgeConfiguration;

class UpdateBridgeConfigurationQueueItem : public UpdateDeviceConfigurationQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "UpdateBridgeConfigurationQueueItem";

  // As UpdateDeviceStateQueueItem; object is a BridgeConfiguration whose
  // parent is the bridge's state.
  UpdateBridgeConfigurationQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                                     IBridgeResponseCallback* callback);

  void do_post_execution(IBridge* bridge, IBridgeConnection* connection, QueueItemExecutionResult* result,
                         QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;

  // Gives the options of bridge's local connection the IP address of
  // configuration's network part, when the connection is connected, its
  // options are local options with an address, and the new address is a
  // plain IPv4 address that differs from theirs. Both borrowed; null: nothing.
  static void check_and_update_connections_ip(IBridge* bridge, const BridgeConfiguration* configuration);

  // True for a plain dotted IPv4 address: four decimal numbers from 0 to
  // 255, each without leading zeros, and nothing else.
  static bool is_plain_ipv4_address(const char* text);
};

}  // namespace zubsdk
