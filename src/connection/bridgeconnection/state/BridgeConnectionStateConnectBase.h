// BridgeConnectionStateConnectBase is the error judgement of the states that
// reach for the bridge (connecting and restoring): the answer to a request
// becomes a state event for the state itself. A clean answer means the bridge
// is there (STATE_EVENT_CONNECTED), any transport failure but a cancel or an
// HTTP error status that it could not connect. A canceled request changes no
// state: whoever canceled it meant that request only (a disconnect reaches
// the state by its own way).
//
// Error kinds are matched by their exact class: a portal error, which also
// answers to the HTTP-error kind, is left to the remote states' own handler.
//
// Threads: handle_errors runs on the thread of the answer (the executor's
// callback thread); it only queues an event and forwards the errors.
#pragma once

#include <string>

#include "src/connection/bridgeconnection/state/BridgeConnectionState.h"

namespace zubsdk {

class BridgeConnectionStateConnectBase : public BridgeConnectionState {
 public:
  BridgeConnectionStateConnectBase(BridgeConnection* connection, std::string name, bool connected,
                                   bool authenticated);

  // Judges errors (process_errors), queues the resulting event to this state
  // and answers the judgement. A non-empty list goes to the connection
  // callback.
  ErrorHandlingResult handle_errors(zubsdk_lib::UniqueVectorPtr<const Error> errors, bool flag) override;

 protected:
  // Empty list: STATE_EVENT_CONNECTED, ERROR_HANDLING_NONE. A transport
  // failure other than a cancel, or an HTTP error: STATE_EVENT_COULD_NOT_CONNECT,
  // ERROR_HANDLING_HANDLED; else a canceled transport: no event,
  // ERROR_HANDLING_HANDLED. Other kinds are logged and ignored. event
  // receives the state event (STATE_EVENT_NONE for none).
  static ErrorHandlingResult process_errors(const zubsdk_lib::UniqueVectorPtr<const Error>& errors, bool flag,
                                            StateEvent* event);
};

}  // namespace zubsdk
