#include "src/connection/bridgeconnection/state/BridgeConnectionStateDisconnecting.h"

#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

BridgeConnectionStateDisconnecting::BridgeConnectionStateDisconnecting(BridgeConnection* connection)
    : BridgeConnectionState(connection, "Disconnecting", false, false) {}

void BridgeConnectionStateDisconnecting::disconnect() {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnectionState: already disconnecting!"
           << log::endl;
}

void BridgeConnectionStateDisconnecting::activate_internal() {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnectionStateDisconnecting: activate"
           << log::endl;
  stop_executor();
  // The manager ends once its last holder lets go; the connection's pointer
  // is cleared first so nothing new reaches it.
  set_heartbeat_manager(nullptr);
  go_to_state(IBridgeConnection::DISCONNECTED, {CONNECTION_EVENT_DISCONNECTED});
}

}  // namespace zubsdk
