// BridgeConnectionStateConnectBaseRemote is the error judgement and event
// table of the remote states that reach for the bridge (connecting and
// restoring). A failed answer is judged as the local states judge it; what
// that leaves open the portal decides (see the remote error handler). A
// portal failure ends the attempt in DISCONNECTED with COULD_NOT_CONNECT,
// after the event that names it; every other event is the local state's
// (handle_state_event_internal).
//
// The connection is borrowed for the state's life. Threads: handle_errors
// on an answer's thread, handle_state_event on the state's own thread.
#pragma once

#include "src/connection/bridgeconnection/state/BridgeConnectionStateConnectBase.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateRemoteErrorHandler.h"

namespace zubsdk {

class BridgeConnectionStateConnectBaseRemote : public virtual BridgeConnectionStateConnectBase,
                                               public BridgeConnectionStateRemoteErrorHandler {
 public:
  // The virtual base is built by the concrete state.
  explicit BridgeConnectionStateConnectBaseRemote(RemoteBridgeConnection* connection);

  ErrorHandlingResult handle_errors(zubsdk_lib::UniqueVectorPtr<const Error> errors, bool flag) override;

 protected:
  // The portal rows; the rest goes to handle_state_event_internal.
  void handle_state_event(StateEvent event) override;
  // The local state's handling of event.
  virtual void handle_state_event_internal(StateEvent event) = 0;
};

}  // namespace zubsdk
