// LocalBridgeConnection talks to a bridge at its IP address on the local
// network. It installs the seven local states and keeps requests following
// the bridge when the application moves the options to a new address: a
// request built for an older address that fails is sent again to the current
// one (same path and query) instead of being judged by the state. A request
// that succeeded at the old address is final and never sent twice.
//
// Teardown (destroy): the state table is cleared first, so no state is
// called any more, then every state ends its thread, then the common
// teardown of BridgeConnection runs. Destroy before deleting; the bridge
// that owns a linked connection does both.
//
// Threads: as BridgeConnection. The address check and the rewrite run on the
// executor's callback thread.
#pragma once

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"

namespace zubsdk {

class LocalBridgeConnection : public BridgeConnection {
 public:
  // options are copied. The connection starts DISCONNECTED.
  explicit LocalBridgeConnection(const LocalBridgeConnectionOptions* options);
  ~LocalBridgeConnection() override;

  // Ends the state machine (every state thread ended on return), then the
  // common teardown. Once only; later calls do nothing.
  void destroy() override;

 protected:
  // A failed answer to a request built for an older address asks for the
  // request to be sent again; everything else goes to the current state.
  bool handle_errors_internal(zubsdk_lib::HttpRequest* request, zubsdk_lib::UniqueVectorPtr<const Error> errors,
                              bool flag) override;
  // Moves a request built for an older address to the current one.
  void update_request(zubsdk_lib::HttpRequest* request) override;

  // Fills the state table with the local states and activates DISCONNECTED.
  // The kind's constructor calls it; a subclass that installs its own states
  // does not.
  void install_states();

 private:
  // True when the request was built for an address the options no longer
  // hold (false when there is nothing to compare).
  bool built_for_older_address(const zubsdk_lib::HttpRequest* request) const;

  std::atomic<bool> _destroyed{false};
};

}  // namespace zubsdk
