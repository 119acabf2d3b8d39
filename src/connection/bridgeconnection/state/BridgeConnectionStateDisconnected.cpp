/*
 * Serves calls made while no connection is up: connect refuses without a bridge and otherwise
 * requests the change to CONNECTING, so its success code means the attempt was requested, not that
 * the bridge was reached.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateDisconnected.h"

#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

BridgeConnectionStateDisconnected::BridgeConnectionStateDisconnected(BridgeConnection* connection)
    : BridgeConnectionState(connection, "Disconnected", false, false) {}

ReturnCode BridgeConnectionStateDisconnected::connect() {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnectionState: connect" << log::endl;
  // Checked before the state change, so the state stays as it is when there is nothing to connect
  // to.
  if (get_bridge() == nullptr) return RETURN_CODE_BRIDGE_NOT_SET;
  go_to_state(IBridgeConnection::CONNECTING);
  return RETURN_CODE_SUCCESS;
}

void BridgeConnectionStateDisconnected::disconnect() {
  log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnectionState: already disconnected!"
           << log::endl;
}

ReturnCode BridgeConnectionStateDisconnected::set_connection_options(BridgeConnectionOptions* options) {
  return set_connection_options_internal(options);
}

}  // namespace zubsdk
