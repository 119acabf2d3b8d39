/*
 * Puts the portal's judgement on top of the local one. On the answering thread the errors are
 * judged locally, then by judge_after_local, and only the event left at the end is queued. On the
 * state's thread a portal failure leads to DISCONNECTING, and other events go to
 * handle_state_event_internal of the concrete state.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticateBaseRemote.h"

#include <utility>
#include <vector>

#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

BridgeConnectionStateAuthenticateBaseRemote::BridgeConnectionStateAuthenticateBaseRemote(
    RemoteBridgeConnection* connection)
    // The virtual base is built by the concrete state; this one is never used.
    : BridgeConnectionStateAuthenticateBase(connection, "", false, false), BridgeConnectionStateRemoteErrorHandler(connection) {}

BridgeConnectionState::ErrorHandlingResult BridgeConnectionStateAuthenticateBaseRemote::handle_errors(
    zubsdk_lib::UniqueVectorPtr<const Error> errors, bool flag) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeConnectionStateAuthenticateBaseRemote::handle_errors" << log::endl;
  // The copies have to be made first: process_errors takes the list over and hands it to the
  // connection callback, while the second judgement still needs to read the errors.
  const zubsdk_lib::UniqueVectorPtr<const Error> copies = copies_of(errors);
  StateEvent event = STATE_EVENT_NONE;
  ErrorHandlingResult result = process_errors(std::move(errors), flag, &event);
  result = judge_after_local(result, copies, &event);
  if (event != STATE_EVENT_NONE) send_state_event(event);
  return result;
}

void BridgeConnectionStateAuthenticateBaseRemote::handle_state_event(StateEvent event) {
  std::vector<ConnectionEvent> events;
  // The portal is asked first; the local table sees an event only when this answers false.
  if (!portal_failure_events(event, CONNECTION_EVENT_CONNECTION_LOST, &events)) {
    handle_state_event_internal(event);
    return;
  }
  // The events go out before DISCONNECTING's thread reports DISCONNECTED.
  go_to_state(IBridgeConnection::DISCONNECTING, events);
}

}  // namespace zubsdk
