/*
 * Joins the local authenticated state to the remote error judgement, mostly by settling which
 * parent's handler runs first.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticatedRemote.h"

#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"

namespace zubsdk {

// As the most derived class, this one builds the virtual base; the name and flags the parents pass
// to it are ignored.
BridgeConnectionStateAuthenticatedRemote::BridgeConnectionStateAuthenticatedRemote(RemoteBridgeConnection* connection)
    : BridgeConnectionStateAuthenticateBase(connection, "Authenticated", true, true),
      BridgeConnectionStateAuthenticated(connection),
      BridgeConnectionStateAuthenticateBaseRemote(connection) {}

void BridgeConnectionStateAuthenticatedRemote::handle_state_event(StateEvent event) {
  BridgeConnectionStateAuthenticateBaseRemote::handle_state_event(event);
}

// The qualified call matters: a virtual one would come back to the remote handler and recurse.
void BridgeConnectionStateAuthenticatedRemote::handle_state_event_internal(StateEvent event) { BridgeConnectionStateAuthenticated::handle_state_event(event); }

}  // namespace zubsdk
