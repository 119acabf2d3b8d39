// BridgeConnectionStateRemoteErrorHandler asks the portal what a failed
// answer of a remote connection means, and turns the portal's code into the
// state's verdict: a refreshed token
// (RETURN_CODE_ACCESS_TOKEN_REFRESH_ATTEMPTED), a message the portal lost
// (RETURN_CODE_BRIDGE_MESSAGE_LOST) or its gateway timing out
// (RETURN_CODE_GATEWAY_TIMEOUT) make the request worth sending again; an
// unknown token, the rate limit, a token for another bridge and a required
// login become the state events of the remote tables.
//
// The connection is borrowed for the state's life. Threads: as the state's
// handle_errors (an answer's thread); the portal authentication may refresh
// the token on that thread.
#pragma once

#include <vector>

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
  // When event is a portal failure: its connection events followed by last
  // (the one that ends the attempt) in *events, and true. Otherwise false,
  // with *events untouched.
  static bool portal_failure_events(BridgeConnectionState::StateEvent event, ConnectionEvent last,
                                    std::vector<ConnectionEvent>* events);

  // Copies of errors, taken before the local judgement takes the list over.
  static zubsdk_lib::UniqueVectorPtr<const Error> copies_of(const zubsdk_lib::UniqueVectorPtr<const Error>& errors);
  // A remote state's verdict once the local judgement gave local: it stands
  // unless it left the errors alone (ERROR_HANDLING_NONE, since the local
  // judgement matches error kinds exactly and leaves portal errors alone);
  // then the portal judges copies, and a retry raises no event.
  BridgeConnectionState::ErrorHandlingResult judge_after_local(BridgeConnectionState::ErrorHandlingResult local,
                                                               const zubsdk_lib::UniqueVectorPtr<const Error>& copies,
                                                               BridgeConnectionState::StateEvent* event);

 protected:
  RemoteBridgeConnection* get_remote_connection() const { return _remote_connection; }

 private:
  RemoteBridgeConnection* const _remote_connection;
};

}  // namespace zubsdk
