// IBridgeConnectionCallback is the application's listener of one bridge
// connection: its events (connected, lost, authenticated, ...) and its
// errors. Calls arrive through the connection's EventDispatcher on
// short-lived threads of their own, never on a state thread of the
// connection, so a listener may call back into the connection (connect,
// disconnect) without deadlock. Calls start in the order they were sent but
// may overlap once one takes longer than the dispatcher's wait.
//
// The connection pointer is borrowed for the call. The listener must stay
// alive until it has been removed from the connection (which waits for its
// running calls to return).
#pragma once

#include "src/domain/object/error/Error.h"
#include "src/domain/types/ConnectionEvent.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

class IBridgeConnection;

class IBridgeConnectionCallback {
 public:
  virtual ~IBridgeConnectionCallback() = default;

  virtual void on_connection_event(IBridgeConnection* connection, ConnectionEvent event) = 0;
  // errors is an owning list of copies: the listener keeps or drops them.
  virtual void on_connection_error(IBridgeConnection* connection,
                                   zubsdk_lib::UniqueVectorPtr<const Error> errors) = 0;
};

}  // namespace zubsdk
