// BridgeConnectionStateWaitingForAuthenticationRemote: the local pairing (waiting for authentication) state with the portal's judgement of failed
// answers: a portal failure loses the connection (see
// BridgeConnectionStateAuthenticateBaseRemote).
#pragma once

#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticateBaseRemote.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateWaitingForAuthentication.h"

namespace zubsdk {

class BridgeConnectionStateWaitingForAuthenticationRemote : public BridgeConnectionStateWaitingForAuthentication, public BridgeConnectionStateAuthenticateBaseRemote {
 public:
  explicit BridgeConnectionStateWaitingForAuthenticationRemote(RemoteBridgeConnection* connection);

 protected:
  void handle_state_event(StateEvent event) override;
  void handle_state_event_internal(StateEvent event) override;
};

}  // namespace zubsdk
