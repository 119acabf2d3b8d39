// AUTHENTICATED: the working state. On entry the user name is stored under
// the bridge's unique id; a transport failure leads to RESTORING_CONNECTION,
// an unauthorised user (CLIP error type 1 in any poll's answer) back to
// WAITING_FOR_AUTHENTICATION.
//
// Entered without a heartbeat manager (a fast connect, which trusts a stored
// snapshot and sends nothing), the state makes the manager and polls the
// full configuration once, so a dead bridge or a user name the bridge no
// longer knows leaves the state instead of going unnoticed.
//
// Threads: as every state (see BridgeConnectionStateAuthenticateBase).
#pragma once

#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticateBase.h"

namespace zubsdk {

class BridgeConnectionStateAuthenticated : public virtual BridgeConnectionStateAuthenticateBase {
 public:
  // connection is borrowed for the state's life.
  explicit BridgeConnectionStateAuthenticated(BridgeConnection* connection);

  // Queues STATE_EVENT_NOT_AUTHENTICATED when a CLIP error of type 1 is
  // among errors; a non-empty list goes to the connection callback.
  void handle_clip_errors(zubsdk_lib::UniqueVectorPtr<const Error> errors) override;

 protected:
  void activate_internal() override;
  void handle_state_event(StateEvent event) override;
};

}  // namespace zubsdk
