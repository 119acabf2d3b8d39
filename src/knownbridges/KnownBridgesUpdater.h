// KnownBridgesUpdater records its bridge in the known-bridges list once one
// of the bridge's connections has reported CONNECTED and a full
// configuration has arrived, in either order: one record per such pairing.
// With a local and a remote connection both connected, the next two full
// configurations each record the bridge once. Other events record nothing.
//
// One per bridge object: the bridge makes it for its state, hands it every
// connection it attaches and gives up, and stops it before deleting it.
//
// Ownership: the state and the connections are borrowed; the bridge keeps
// them alive until it has stopped the updater or removed the connection.
//
// Threads: connection events arrive on the connections' event-dispatcher
// workers, state events on the state's dispatcher thread; _mutex serialises
// them and stop. add_connection, remove_connection and stop come from the
// bridge's thread, never at the same time. Lock order while recording:
// _mutex, the state's model lock (reading the configuration), then the
// known-bridges lock and the stores' locks.
#pragma once

#include <mutex>

#include "src/connection/bridgeconnection/IBridgeConnectionCallback.h"
#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "support/std/Vector.h"

namespace zubsdk {

class IBridgeState;

class KnownBridgesUpdater : public IBridgeConnectionCallback, public IBridgeStateUpdatedCallback {
 public:
  // An updater for state (borrowed), registered with it at once.
  explicit KnownBridgesUpdater(IBridgeState* state);
  // Does not unregister: the owner calls stop first.
  ~KnownBridgesUpdater() override;
  KnownBridgesUpdater(const KnownBridgesUpdater&) = delete;
  KnownBridgesUpdater& operator=(const KnownBridgesUpdater&) = delete;

  // Listens to connection (borrowed) from now on; duplicates are not
  // checked. Ignored once stopped, so a stopped updater is never left
  // registered.
  void add_connection(IBridgeConnection* connection);
  // Stops listening to every entry equal to connection and forgets them.
  void remove_connection(IBridgeConnection* connection);
  // Ends all listening for good: later events are ignored, and on return no
  // call of this updater runs or is queued any more, so it may be deleted.
  // Must not be called from inside one of its own callbacks. The list of
  // connections is kept.
  void stop();

  // Only CONNECTED counts: a LOCAL or REMOTE connection marks itself
  // connected, then the record step runs.
  void on_connection_event(IBridgeConnection* connection, ConnectionEvent event) override;
  // Nothing.
  void on_connection_error(IBridgeConnection* connection, zubsdk_lib::UniqueVectorPtr<const Error> errors) override;
  // Only FULL_CONFIG counts: marks it received, then the record step runs.
  void on_bridge_state_updated(IBridge* bridge, BridgeStateUpdatedEvent event) override;

 private:
  // Records the bridge when a full configuration and a connected report are
  // both pending, then consumes the configuration and one connected report
  // (local first) whether or not the configuration had a unique id. Called
  // with _mutex held.
  void update();

  IBridgeState* const _state;                            // not owned
  zubsdk_lib::Vector<IBridgeConnection*> _connections;  // not owned; bridge's thread only
  std::mutex _mutex;  // guards the four flags below; held through every callback and the record step
  bool _stopped = false;
  bool _local_connected = false;
  bool _remote_connected = false;
  bool _full_config_received = false;
};

}  // namespace zubsdk
