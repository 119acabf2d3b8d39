// BridgeConnectionStateDisconnected: the connection reaches for nothing. It
// is the only state that takes new options, and connect starts the way to
// the bridge (CONNECTING). Its thread runs the plain event loop.
#pragma once

#include "src/connection/bridgeconnection/state/BridgeConnectionState.h"

namespace zubsdk {

class BridgeConnectionStateDisconnected : public BridgeConnectionState {
 public:
  explicit BridgeConnectionStateDisconnected(BridgeConnection* connection);

  // RETURN_CODE_BRIDGE_NOT_SET without a bridge; otherwise the connection
  // goes to CONNECTING and 0 is answered (the events follow on the
  // listeners' threads).
  ReturnCode connect() override;
  // Only logs a warning.
  void disconnect() override;
  // The connection's set_connection_options_internal.
  ReturnCode set_connection_options(BridgeConnectionOptions* options) override;
};

}  // namespace zubsdk
