// BridgeConnectionStateDisconnecting: on entry stops the request executor
// (waiting until no request is registered), drops the heartbeat manager,
// goes to DISCONNECTED and reports DISCONNECTED. It runs no event loop.
#pragma once

#include "src/connection/bridgeconnection/state/BridgeConnectionState.h"

namespace zubsdk {

class BridgeConnectionStateDisconnecting : public BridgeConnectionState {
 public:
  explicit BridgeConnectionStateDisconnecting(BridgeConnection* connection);

  // Only logs an error: the disconnect is under way.
  void disconnect() override;

 protected:
  void activate_internal() override;
};

}  // namespace zubsdk
