/*
 * Joins the local authenticating state with the remote error handling: an event goes to the remote
 * base first, and handle_state_event_internal is the way back to the local state's handling.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticatingRemote.h"

#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"

namespace zubsdk {

// The virtual base is built here, so this name and these flags count.
BridgeConnectionStateAuthenticatingRemote::BridgeConnectionStateAuthenticatingRemote(RemoteBridgeConnection* connection)
    : BridgeConnectionStateAuthenticateBase(connection, "Authenticating", true, false),
      BridgeConnectionStateAuthenticating(connection),
      BridgeConnectionStateAuthenticateBaseRemote(connection) {}

void BridgeConnectionStateAuthenticatingRemote::handle_state_event(StateEvent event) {
  BridgeConnectionStateAuthenticateBaseRemote::handle_state_event(event);
}

void BridgeConnectionStateAuthenticatingRemote::handle_state_event_internal(StateEvent event) { BridgeConnectionStateAuthenticating::handle_state_event(event); }

}  // namespace zubsdk
