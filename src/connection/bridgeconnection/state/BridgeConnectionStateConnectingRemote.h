// BridgeConnectionStateConnectingRemote connects through the cloud portal:
// it restarts the request executor, makes sure the portal authentication
// holds a usable token pair, finds the bridge (the options' unique id, else
// the first bridge the portal lists for the account, stored upper-cased in
// the options), switches the user name on and then connects as the local
// state does, through the portal. A portal failure ends in DISCONNECTED
// with the event that names it and COULD_NOT_CONNECT; an account without
// bridges with NO_BRIDGE_FOR_PORTAL_ACCOUNT; a listing that failed for
// another reason with COULD_NOT_CONNECT.
//
// Threads: runs on the state's own thread, which blocks in the portal calls
// (each bounded by its request time-outs).
#pragma once

#include "src/connection/bridgeconnection/state/BridgeConnectionStateConnectBaseRemote.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateConnecting.h"

namespace zubsdk {

class BridgeConnectionStateConnectingRemote : public BridgeConnectionStateConnecting,
                                              public BridgeConnectionStateConnectBaseRemote {
 public:
  explicit BridgeConnectionStateConnectingRemote(RemoteBridgeConnection* connection);

 protected:
  void activate_internal() override;
  void handle_state_event(StateEvent event) override;
  void handle_state_event_internal(StateEvent event) override;

 private:
  // The state event of a portal authentication's code; errors (may be null)
  // go to the connection callback for a failed authorization. Unexpected
  // codes are logged and give none.
  StateEvent get_event_from_portal_result(ReturnCode code, zubsdk_lib::UniqueVectorPtr<const Error>* errors);
  // The bridge id to connect to, or "" with *event set.
  std::string find_bridge_id(StateEvent* event);
};

}  // namespace zubsdk
