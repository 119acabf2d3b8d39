// AUTHENTICATING: the bridge was reached; one poll of its full
// configuration tells whether it accepts the connection's user name. A
// clean answer leads to AUTHENTICATED, an unauthorised user (or a local
// connection without user name, which skips the poll) to
// WAITING_FOR_AUTHENTICATION, a failed exchange to DISCONNECTING.
//
// The poll's verdict is awaited for at most the answer-wait limit: an
// answer with an HTTP error status, or none in time, counts as a lost
// connection, so the state is never left waiting for a verdict that does
// not come.
//
// Threads: the activation and the event loop run on the state's own thread;
// handle_errors and handle_clip_errors come from answer threads and only
// queue events.
#pragma once

#include <chrono>

#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticateBase.h"

namespace zubsdk {

class BridgeConnectionStateAuthenticating : public virtual BridgeConnectionStateAuthenticateBase {
 public:
  // connection is borrowed for the state's life.
  explicit BridgeConnectionStateAuthenticating(BridgeConnection* connection);

  // No error: STATE_EVENT_AUTHENTICATED; a CLIP error: the errors go to the
  // connection callback and STATE_EVENT_NOT_AUTHENTICATED is queued.
  void handle_clip_errors(zubsdk_lib::UniqueVectorPtr<const Error> errors) override;

 protected:
  void activate_internal() override;
  void handle_state_event(StateEvent event) override;
  bool http_error_counts_as_lost() const override { return true; }

 private:
  // Handles the events that arrive until the poll's verdict, at the latest
  // until deadline (then the connection counts as lost). False when the
  // activation ended meanwhile (STATE_EVENT_STOP).
  bool await_verdict(std::chrono::steady_clock::time_point deadline);
};

}  // namespace zubsdk
