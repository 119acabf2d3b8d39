/*
 * Joins the local restoring state to the remote base: handle_state_event passes an event to the
 * remote base, and handle_state_event_internal passes one to the local handler.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateRestoringConnectionRemote.h"

#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"

namespace zubsdk {

// The connect base is a virtual base, so this constructor initialises it; the call in
// BridgeConnectionStateRestoringConnection's constructor is ignored here.
BridgeConnectionStateRestoringConnectionRemote::BridgeConnectionStateRestoringConnectionRemote(
    RemoteBridgeConnection* connection)
    : BridgeConnectionStateConnectBase(connection, "RestoringConnection", false, true),
      BridgeConnectionStateRestoringConnection(connection),
      BridgeConnectionStateConnectBaseRemote(connection) {}

void BridgeConnectionStateRestoringConnectionRemote::handle_state_event(StateEvent event) {
  if (find_portal_events(event) != nullptr) stop_recovery_heartbeat();
  BridgeConnectionStateConnectBaseRemote::handle_state_event(event);
}

void BridgeConnectionStateRestoringConnectionRemote::handle_state_event_internal(StateEvent event) {
  BridgeConnectionStateRestoringConnection::handle_state_event(event);
}

}  // namespace zubsdk
