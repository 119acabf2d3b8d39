// BridgeConnectionStateConnecting reaches the bridge in one of two ways:
// - slow connect: the bridge's small configuration is fetched through the
//   request queue; a clean answer from the same bridge leads to
//   AUTHENTICATING (CONNECTED);
// - fast connect (fast connection mode with a stored snapshot of that
//   bridge): no request at all; the bridge state takes the snapshot and the
//   connection goes straight to AUTHENTICATED (CONNECTED, AUTHENTICATED),
//   which, entered without a heartbeat manager, makes one and polls the full
//   configuration once to check the bridge.
// A bridge with another unique id than the one expected ends in
// DISCONNECTED (BRIDGE_UNIQUE_ID_MISMATCH); an unreachable one in
// DISCONNECTED (COULD_NOT_CONNECT). disconnect only raises the cancel flag:
// the connect in progress notices it once its request came back and ends
// in DISCONNECTED without an event.
//
// Entering the state restarts the connection's request executor, which an
// earlier disconnect stopped, so transport retries work after a reconnect.
//
// Threads: the connect runs on the state's own thread and blocks in the
// retriever at most the connection's answer-wait limit.
#pragma once

#include <atomic>
#include <memory>

#include "src/connection/bridgeconnection/state/BridgeConnectionStateConnectBase.h"

namespace zubsdk {

class BridgeConfiguration;
class BridgeState;
class IRetriever;

class BridgeConnectionStateConnecting : public virtual BridgeConnectionStateConnectBase {
 public:
  explicit BridgeConnectionStateConnecting(BridgeConnection* connection);
  ~BridgeConnectionStateConnecting() override;

  // Sets the cancel flag; no event.
  void disconnect() override;
  // The cancel flag (cleared) as well as queued disconnects: a connect that
  // finished before it saw the flag leaves the disconnect to the next state.
  bool take_unhandled_disconnect() override;

  // True when either configuration has no unique id or both name the same
  // bridge (ignoring case); logs the two ids otherwise. Either may be null.
  static bool assert_same_bridge(const BridgeConfiguration* current, const BridgeConfiguration* received);

 protected:
  // Clears the cancel flag (on the thread that asks for the transition).
  void init() override;
  // User name on, executor started, then connect_common.
  void activate_internal() override;
  void handle_state_event(StateEvent event) override;

  // The fast or the slow connect, the first-generation check, then the
  // result's transition and, unless it was STATE_EVENT_STOP, the event loop.
  void connect_common();
  StateEvent perform_slow_connect();
  // snapshot: the stored state of the expected bridge (borrowed).
  StateEvent perform_fast_connect(const BridgeState& snapshot);
  // A bridge whose model id is missing or is the first-generation one gets
  // the longer default time-outs on a local connection.
  void check_for_v1_bridge_and_update_connection_timeouts();
  bool is_canceled() const { return _canceled.load(); }

 private:
  std::unique_ptr<IRetriever> _retriever;  // the slow connect's; used on the state's thread only
  std::atomic<bool> _canceled{false};
};

}  // namespace zubsdk
