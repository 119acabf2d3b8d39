// BridgeConnectionStateAuthenticatedRemote: the local authenticated state with the portal's judgement of failed
// answers: a portal failure loses the connection (see
// BridgeConnectionStateAuthenticateBaseRemote).
#pragma once

#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticateBaseRemote.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticated.h"

namespace zubsdk {

class BridgeConnectionStateAuthenticatedRemote : public BridgeConnectionStateAuthenticated, public BridgeConnectionStateAuthenticateBaseRemote {
 public:
  explicit BridgeConnectionStateAuthenticatedRemote(RemoteBridgeConnection* connection);

 protected:
  void handle_state_event(StateEvent event) override;
  void handle_state_event_internal(StateEvent event) override;
};

}  // namespace zubsdk
