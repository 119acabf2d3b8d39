// BridgeConnectionStateRestoringConnectionRemote: the local restoring state
// with the portal's judgement of failed polls. A portal failure ends in
// DISCONNECTED (with the event that names it and COULD_NOT_CONNECT) and
// stops the recovery heartbeat first, as every other way out does: a
// heartbeat left running would keep polling for a connection that is gone
// and hold up the next connect.
#pragma once

#include "src/connection/bridgeconnection/state/BridgeConnectionStateConnectBaseRemote.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateRestoringConnection.h"

namespace zubsdk {

class BridgeConnectionStateRestoringConnectionRemote : public BridgeConnectionStateRestoringConnection,
                                                       public BridgeConnectionStateConnectBaseRemote {
 public:
  explicit BridgeConnectionStateRestoringConnectionRemote(RemoteBridgeConnection* connection);

 protected:
  void handle_state_event(StateEvent event) override;
  void handle_state_event_internal(StateEvent event) override;
};

}  // namespace zubsdk
