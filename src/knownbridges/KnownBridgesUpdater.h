// KnownBridgesUpdater records its bridge in the known-bridges list once one
// of the bridge's connections has reported that it is connected and a full
// configuration has arrived. One per bridge object: the bridge makes it for
// its state, hands it every connection it attaches and gives up, and stops
// it before deleting it.
//
// The recording comes with the known-bridges component; until then the
// operations do nothing.
//
// Ownership: the state and the connections are borrowed; the bridge keeps
// them alive until it has stopped the updater or removed the connection.
#pragma once

#include "src/connection/bridgeconnection/IBridgeConnectionCallback.h"
#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"

namespace zubsdk {

class IBridgeState;

class KnownBridgesUpdater : public IBridgeConnectionCallback, public IBridgeStateUpdatedCallback {
 public:
  // An updater for state (borrowed), registered with it.
  explicit KnownBridgesUpdater(IBridgeState* state);
  ~KnownBridgesUpdater() override;
  KnownBridgesUpdater(const KnownBridgesUpdater&) = delete;
  KnownBridgesUpdater& operator=(const KnownBridgesUpdater&) = delete;

  // Listens to connection (borrowed) from now on.
  void add_connection(IBridgeConnection* connection);
  // Stops listening to connection and forgets it.
  void remove_connection(IBridgeConnection* connection);
  // Unregisters from the state and from every connection; later events are
  // ignored.
  void stop();

  void on_connection_event(IBridgeConnection* connection, ConnectionEvent event) override;
  void on_connection_error(IBridgeConnection* connection, zubsdk_lib::UniqueVectorPtr<const Error> errors) override;
  void on_bridge_state_updated(IBridge* bridge, BridgeStateUpdatedEvent event) override;

 private:
  IBridgeState* _state;  // not owned
};

}  // namespace zubsdk
