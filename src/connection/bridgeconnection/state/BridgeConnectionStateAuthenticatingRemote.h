// BridgeConnectionStateAuthenticatingRemote: the local authenticating state with the portal's judgement of failed
// answers: a portal failure loses the connection (see
// BridgeConnectionStateAuthenticateBaseRemote).
#pragma once

#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticateBaseRemote.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticating.h"

namespace zubsdk {

class BridgeConnectionStateAuthenticatingRemote : public BridgeConnectionStateAuthenticating, public BridgeConnectionStateAuthenticateBaseRemote {
 public:
  explicit BridgeConnectionStateAuthenticatingRemote(RemoteBridgeConnection* connection);

 protected:
  void handle_state_event(StateEvent event) override;
  void handle_state_event_internal(StateEvent event) override;
};

}  // namespace zubsdk
