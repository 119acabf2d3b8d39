#include "src/connection/bridgeconnection/state/BridgeConnectionStateConnectBaseRemote.h"

#include <utility>
#include <vector>

#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

BridgeConnectionStateConnectBaseRemote::BridgeConnectionStateConnectBaseRemote(RemoteBridgeConnection* connection)
    // The virtual base is built by the concrete state; this one is never used.
    : BridgeConnectionStateConnectBase(connection, "", false, false), BridgeConnectionStateRemoteErrorHandler(connection) {}

BridgeConnectionState::ErrorHandlingResult BridgeConnectionStateConnectBaseRemote::handle_errors(
    zubsdk_lib::UniqueVectorPtr<const Error> errors, bool flag) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeConnectionStateConnectBaseRemote::handle_errors" << log::endl;
  zubsdk_lib::UniqueVectorPtr<const Error> clones;
  for (const Error* error : errors) {
    if (error != nullptr) clones.push_back(error->clone());
  }
  StateEvent event = STATE_EVENT_NONE;
  ErrorHandlingResult result = process_errors(errors, flag, &event);
  if (errors.size() > 0) send_connection_error(std::move(errors));
  if (result == ERROR_HANDLING_NONE) {
    // The local judgement matches error kinds exactly and leaves portal
    // errors alone: the portal decides those.
    result = BridgeConnectionStateRemoteErrorHandler::handle_errors(clones, &event);
    if (result == ERROR_HANDLING_RETRY) event = STATE_EVENT_NONE;
  }
  if (event != STATE_EVENT_NONE) send_state_event(event);
  return result;
}

void BridgeConnectionStateConnectBaseRemote::handle_state_event(StateEvent event) {
  const PortalEvents* portal = find_portal_events(event);
  if (portal == nullptr) {
    handle_state_event_internal(event);
    return;
  }
  std::vector<ConnectionEvent> events{portal->first};
  if (portal->second != CONNECTION_EVENT_NONE) events.push_back(portal->second);
  events.push_back(CONNECTION_EVENT_COULD_NOT_CONNECT);
  go_to_state(IBridgeConnection::DISCONNECTED, events);
}

}  // namespace zubsdk
