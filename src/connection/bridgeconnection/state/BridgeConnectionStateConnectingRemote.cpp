/*
 * Puts the portal's steps in front of the common connect: sign in to the portal, find the bridge's
 * id, then run connect_common. Each step reports through a state event in which STATE_EVENT_NONE
 * means go on; any other event skips the remaining steps and goes straight to handle_state_event.
 * That handler tries the portal's rows first and leaves the rest to the local connecting state's
 * table.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateConnectingRemote.h"

#include <string>
#include <utility>

#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"
#include "src/connection/portalconnection/BridgesRetriever.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

BridgeConnectionStateConnectingRemote::BridgeConnectionStateConnectingRemote(RemoteBridgeConnection* connection)
    : BridgeConnectionStateConnectBase(connection, "Connecting", false, false),
      BridgeConnectionStateConnecting(connection),
      BridgeConnectionStateConnectBaseRemote(connection) {}

// Both parents override this method, so the class must settle which one runs: the remote one,
// which comes back through handle_state_event_internal for events that are not the portal's.
void BridgeConnectionStateConnectingRemote::handle_state_event(StateEvent event) {
  BridgeConnectionStateConnectBaseRemote::handle_state_event(event);
}

void BridgeConnectionStateConnectingRemote::handle_state_event_internal(StateEvent event) {
  BridgeConnectionStateConnecting::handle_state_event(event);
}

// STATE_EVENT_NONE stands for success as well as for an unexpected code, which is only logged;
// find_bridge_id looks at the code again to tell them apart. errors may be null; they are moved to
// the connection callback only when authorization failed.
BridgeConnectionState::StateEvent BridgeConnectionStateConnectingRemote::get_event_from_portal_result(
    ReturnCode code, zubsdk_lib::UniqueVectorPtr<const Error>* errors) {
  switch (code) {
    case RETURN_CODE_SUCCESS:
      return STATE_EVENT_NONE;
    case RETURN_CODE_TOKEN_UNKNOWN:
      return STATE_EVENT_TOKEN_UNKNOWN;
    case RETURN_CODE_RATE_LIMIT_QUOTA_VIOLATION:
      return STATE_EVENT_RATE_LIMIT_QUOTA_VIOLATION;
    case RETURN_CODE_AUTHORIZATION_FAILED:
      if (errors != nullptr && errors->size() > 0) send_connection_error(std::move(*errors));
      return STATE_EVENT_LOGIN_REQUIRED;
    case RETURN_CODE_LOGIN_REQUIRED:
      return STATE_EVENT_LOGIN_REQUIRED;
    case RETURN_CODE_ACCESS_TOKEN_EXPIRED:
      return STATE_EVENT_TOKEN_EXPIRED;
    default:
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
               << "RemoteBridgeConnection: did not handle return code - unexpected return code ("
               << static_cast<int>(code) << ") received" << log::endl;
      return STATE_EVENT_NONE;
  }
}

// An empty result with event still STATE_EVENT_NONE means that no bridge was found, which the
// caller reports as such.
std::string BridgeConnectionStateConnectingRemote::find_bridge_id(StateEvent* event) {
  auto* options = dynamic_cast<RemoteBridgeConnectionOptions*>(get_connection_options());
  if (options == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeConnectionStateConnectingRemote::connection options have wrong type" << log::endl;
    return std::string();
  }
  // An id already in the options saves the portal listing.
  std::string bridge_id = options->get_unique_id();
  if (bridge_id.empty()) {
    zubsdk_lib::Vector<std::string> ids;
    const ReturnCode code = BridgesRetriever::retrieve(get_remote_connection(), &ids);
    *event = get_event_from_portal_result(code, nullptr);
    // A listing that failed is no proof that the account has no bridge.
    if (*event == STATE_EVENT_NONE && code != RETURN_CODE_SUCCESS) *event = STATE_EVENT_COULD_NOT_CONNECT;
    // With several bridges in the account the first one listed is taken.
    if (*event == STATE_EVENT_NONE && ids.size() > 0) bridge_id = ids[0];
  }
  // Kept in the options, where the next attempt looks first.
  if (!bridge_id.empty()) options->set_unique_id(bridge_id.c_str());
  return bridge_id;
}

void BridgeConnectionStateConnectingRemote::activate_internal() {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeConnectionStateConnectingRemote::activate_internal connecting" << log::endl;
  // An earlier disconnect stopped the executor: without this, transport
  // failures would no longer be retried.
  start_executor();

  zubsdk_lib::UniqueVectorPtr<const Error> errors;
  StateEvent event =
      get_event_from_portal_result(get_remote_connection()->authenticate_to_portal(&errors), &errors);
  if (event == STATE_EVENT_NONE) {
    const std::string bridge_id = find_bridge_id(&event);
    // Catches a disconnect made during the portal exchange. A portal failure found before it keeps
    // its own event.
    if (event == STATE_EVENT_NONE && is_canceled()) event = STATE_EVENT_DISCONNECT;
    if (event == STATE_EVENT_NONE && !bridge_id.empty()) {
      get_connection_options()->enable_username();
      // connect_common makes the transition and runs the event loop itself, so falling through
      // would handle a second event.
      connect_common();
      return;
    }
    if (event == STATE_EVENT_NONE) event = STATE_EVENT_NO_BRIDGE_FOR_PORTAL_ACCOUNT;
  }
  handle_state_event(event);
  if (event != STATE_EVENT_STOP) start_event_loop();
}

}  // namespace zubsdk
