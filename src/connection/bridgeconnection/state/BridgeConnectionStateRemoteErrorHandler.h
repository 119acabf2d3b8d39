// BridgeConnectionStateRemoteErrorHandler asks the portal what a failed
// answer of a remote connection means, and turns the portal's code into the
// state's verdict: a refreshed token (-619), a message the portal lost
// (-621) or its gateway timing out (-622) make the request worth sending
// again; an unknown token, the rate limit, a token for another bridge and a
// required login become the state events of the remote tables.
//
// The connection is borrowed for the state's life. Threads: as the state's
// handle_errors (an answer's thread); the portal authentication may refresh
// the token on that thread.
#pragma once

#include "src/connection/bridgeconnection/state/BridgeConnectionState.h"

namespace zubsdk {

class RemoteBridgeConnection;

class BridgeConnectionStateRemoteErrorHandler {
 public:
  explicit BridgeConnectionStateRemoteErrorHandler(RemoteBridgeConnection* connection);
  virtual ~BridgeConnectionStateRemoteErrorHandler();

  // The portal's verdict on errors (borrowed): ERROR_HANDLING_RETRY without
  // event, ERROR_HANDLING_HANDLED with *event set, or ERROR_HANDLING_NONE
  // with *event left as it was.
  BridgeConnectionState::ErrorHandlingResult handle_errors(const zubsdk_lib::UniqueVectorPtr<const Error>& errors,
                                                           BridgeConnectionState::StateEvent* event);

  // The connection events that report a portal failure, in the order they
  // are sent, before the one that ends the attempt (COULD_NOT_CONNECT while
  // connecting, CONNECTION_LOST once connected).
  struct PortalEvents {
    BridgeConnectionState::StateEvent event;
    ConnectionEvent first;
    ConnectionEvent second;  // CONNECTION_EVENT_NONE when there is one only
  };
  // Null when event is not a portal failure.
  static const PortalEvents* find_portal_events(BridgeConnectionState::StateEvent event);

 protected:
  RemoteBridgeConnection* get_remote_connection() const { return _remote_connection; }

 private:
  RemoteBridgeConnection* const _remote_connection;
};

}  // namespace zubsdk
