// BridgeConnectionStateAuthenticateBase is the error judgement shared by the
// states in which the bridge is reached and the question is whether it
// accepts the connection's user name (authenticating, authenticated, waiting
// for the link button). A transport failure counts as a lost connection;
// a canceled request (stopped on purpose by whoever held it) changes no
// state; every non-empty error list reaches the connection callback.
//
// Error kinds are matched by their exact DomainType: a PortalConnectionError
// (which also answers is_of_type(HTTP_ERROR)) is left to the remote error
// handler that the remote states add on top of this base.
//
// The concrete states derive from this class virtually, so a remote state
// that combines a local state with a remote base holds one of it (and one
// BridgeConnectionState); the most derived class constructs it.
//
// Threads: handle_errors runs on the request-answer threads and only queues
// state events; the transitions happen on the state's own thread.
#pragma once

#include <cstddef>
#include <string>

#include "src/connection/bridgeconnection/state/BridgeConnectionState.h"

namespace zubsdk {

class BridgeConnectionStateAuthenticateBase : public BridgeConnectionState {
 public:
  // One row of a state's transition table: on event go to next and send the
  // connection event sent with the transition (or alone when next is
  // STATE_NONE; nothing when sent is CONNECTION_EVENT_NONE).
  struct Transition {
    StateEvent event;
    IBridgeConnection::State next;
    ConnectionEvent sent;
  };
  static constexpr IBridgeConnection::State STATE_NONE = static_cast<IBridgeConnection::State>(-1);

  // connection is borrowed for the state's life.
  BridgeConnectionStateAuthenticateBase(BridgeConnection* connection, std::string name, bool connected,
                                        bool authenticated);

  // Judges errors (process_errors), queues the resulting event to this state
  // and answers the judgement.
  ErrorHandlingResult handle_errors(zubsdk_lib::UniqueVectorPtr<const Error> errors, bool flag) override;

 protected:
  // The judgement without the queuing: event gets STATE_EVENT_CONNECTION_LOST
  // for a transport failure other than a cancel (or an HTTP error status
  // where http_error_counts_as_lost), else STATE_EVENT_NONE; a canceled
  // request alone is handled without event. A non-empty list goes to the
  // connection callback.
  ErrorHandlingResult process_errors(zubsdk_lib::UniqueVectorPtr<const Error> errors, bool flag,
                                     StateEvent* event);

  // Whether an HTTP error status alone counts as a lost connection. False:
  // such an answer still reaches the request's caller and changes no state.
  virtual bool http_error_counts_as_lost() const { return false; }

  // Applies the row of table for event; false when there is none.
  bool apply_transition(const Transition* table, std::size_t rows, StateEvent event);

  // One poll of the bridge's full configuration, whose verdict comes back
  // through handle_errors / handle_clip_errors. Through the heartbeat
  // manager (made first when the connection has none); when none can be
  // made, the poll runs here, blocking the calling thread for at most the
  // answer-wait limit.
  void poll_full_configuration();
  // The connection's heartbeat manager, made from the bridge's current
  // version and given to the connection when it has none; may be null.
  std::shared_ptr<IHeartbeatManager> heartbeat_manager_or_new();
};

}  // namespace zubsdk
