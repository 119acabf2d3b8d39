/*
 * Routes events along two paths: handle_state_event goes to the portal side's base,
 * handle_state_event_internal to the local waiting state.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateWaitingForAuthenticationRemote.h"

#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"

namespace zubsdk {

// The shared base is virtual, so this constructor has to initialise it itself; arguments the two
// direct bases give it are ignored here.
BridgeConnectionStateWaitingForAuthenticationRemote::BridgeConnectionStateWaitingForAuthenticationRemote(RemoteBridgeConnection* connection)
    : BridgeConnectionStateAuthenticateBase(connection, "WaitingForAuthentication", true, false),
      BridgeConnectionStateWaitingForAuthentication(connection),
      BridgeConnectionStateAuthenticateBaseRemote(connection) {}

void BridgeConnectionStateWaitingForAuthenticationRemote::handle_state_event(StateEvent event) {
  BridgeConnectionStateAuthenticateBaseRemote::handle_state_event(event);
}

void BridgeConnectionStateWaitingForAuthenticationRemote::handle_state_event_internal(StateEvent event) { BridgeConnectionStateWaitingForAuthentication::handle_state_event(event); }

}  // namespace zubsdk
