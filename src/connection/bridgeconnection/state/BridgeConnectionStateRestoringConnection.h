// BridgeConnectionStateRestoringConnection: the bridge stopped answering
// while the connection was authenticated. The connection-recovery heartbeat
// polls it at the timings' recovery interval; the connect base turns the
// first clean answer into STATE_EVENT_CONNECTED, which brings the connection
// back to AUTHENTICATED with CONNECTION_RESTORED. Failed polls change
// nothing; a disconnect stops the polls and goes to DISCONNECTING.
#pragma once

#include "src/connection/bridgeconnection/state/BridgeConnectionStateConnectBase.h"

namespace zubsdk {

class BridgeConnectionStateRestoringConnection : public virtual BridgeConnectionStateConnectBase {
 public:
  explicit BridgeConnectionStateRestoringConnection(BridgeConnection* connection);

 protected:
  void activate_internal() override;
  void handle_state_event(StateEvent event) override;

  void stop_recovery_heartbeat();
};

}  // namespace zubsdk
