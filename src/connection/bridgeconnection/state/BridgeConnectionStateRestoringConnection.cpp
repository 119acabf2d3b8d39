/*
 * Starts the recovery heartbeat on entry and then serves events; a connected or a disconnect event
 * stops the heartbeat before the state changes. The manager is fetched anew for each use and may
 * be null: then no polling starts, but events are still handled.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateRestoringConnection.h"

#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

BridgeConnectionStateRestoringConnection::BridgeConnectionStateRestoringConnection(BridgeConnection* connection)
    : BridgeConnectionStateConnectBase(connection, "RestoringConnection", false, true) {}

void BridgeConnectionStateRestoringConnection::activate_internal() {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeConnectionStateRestoringConnection::activate_internal restoring connection" << log::endl;
  if (std::shared_ptr<IHeartbeatManager> manager = get_heartbeat_manager()) {
    const BridgeConnectionOptions* options = get_connection_options();
    // Without options the poll interval falls back to two seconds, passed on as the plain count
    // 2000.
    const auto interval = options != nullptr ? options->get_timings().recovery_poll : std::chrono::milliseconds(2000);
    manager->start_heartbeat(HEARTBEAT_TYPE_CONNECTION_RECOVERY, static_cast<unsigned int>(interval.count()), true);
  }
  start_event_loop();
}

void BridgeConnectionStateRestoringConnection::stop_recovery_heartbeat() {
  if (std::shared_ptr<IHeartbeatManager> manager = get_heartbeat_manager()) {
    manager->stop_heartbeat(HEARTBEAT_TYPE_CONNECTION_RECOVERY, true);
  }
}

void BridgeConnectionStateRestoringConnection::handle_state_event(StateEvent event) {
  switch (event) {
    case STATE_EVENT_CONNECTED:
      // Stopped before the change of state, so the recovery polls do not run on once the
      // connection is AUTHENTICATED.
      stop_recovery_heartbeat();
      go_to_state(IBridgeConnection::AUTHENTICATED, {CONNECTION_EVENT_CONNECTION_RESTORED});
      break;
    case STATE_EVENT_DISCONNECT:
      stop_recovery_heartbeat();
      go_to_state(IBridgeConnection::DISCONNECTING);
      break;
    default:
      break;  // failed polls keep the state
  }
}

}  // namespace zubsdk
