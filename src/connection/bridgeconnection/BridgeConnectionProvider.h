// BridgeConnectionProvider makes the connection of one kind for a bridge and
// attaches it. Stateless; the bridge's own rule holds: attach connections
// from one thread at a time.
#pragma once

#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/connection/portalconnection/PortalConnection.h"
#include "src/domain/object/device/bridge/IBridge.h"

namespace zubsdk {

class BridgeConnectionProvider {
 public:
  BridgeConnectionProvider() = delete;

  // The bridge's connection of the options' type: the one it already holds,
  // unchanged, or a new one made from options (borrowed for the call; the
  // connection keeps its own copy) and attached to the bridge. The answer is
  // borrowed: the bridge owns it until it is removed or the bridge is
  // deleted. Kinds: local and remote. Null (logged) for a null argument, a
  // type without a kind of connection, or a bridge that refuses the link
  // (the new connection is then destroyed and deleted).
  static IBridgeConnection* get_bridge_connection(IBridge* bridge, BridgeConnectionOptions* options);

  // Always a new remote connection that shares portal's sign-in (portal
  // borrowed for the call), attached to the bridge and aimed at the bridge's
  // identifier when it has one. Borrowed like the form above. Null (logged)
  // for a null argument or a bridge that refuses the link (the new connection
  // is then destroyed and deleted).
  static IBridgeConnection* get_bridge_connection(IBridge* bridge, PortalConnection* portal);
};

}  // namespace zubsdk
