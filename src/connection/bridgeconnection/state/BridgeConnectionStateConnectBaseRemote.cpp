/*
 * Adds the portal's judgement to the local one, both when an answer arrives and when its event is
 * handled. handle_errors runs the local judgement, then judge_after_local, and queues the one
 * event that results; handle_state_event later turns a portal failure into DISCONNECTED and gives
 * other events to the local state.
 */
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
  // The list itself is moved to the connection callback below, while the portal's judgement still
  // needs the errors afterwards.
  const zubsdk_lib::UniqueVectorPtr<const Error> copies = copies_of(errors);
  StateEvent event = STATE_EVENT_NONE;
  ErrorHandlingResult result = process_errors(errors, flag, &event);
  if (errors.size() > 0) send_connection_error(std::move(errors));
  result = judge_after_local(result, copies, &event);
  // Queued last, because judge_after_local may change the event.
  if (event != STATE_EVENT_NONE) send_state_event(event);
  return result;
}

void BridgeConnectionStateConnectBaseRemote::handle_state_event(StateEvent event) {
  std::vector<ConnectionEvent> events;
  if (!portal_failure_events(event, CONNECTION_EVENT_COULD_NOT_CONNECT, &events)) {
    handle_state_event_internal(event);
    return;
  }
  go_to_state(IBridgeConnection::DISCONNECTED, events);
}

}  // namespace zubsdk
