/*
 * Keeps a working connection under watch: on entry it stores the user name and, if needed, polls
 * the bridge, then serves state events from its loop. CLIP errors arriving on other threads are
 * reduced to one queued event, which the state's thread turns into a transition through the table
 * below.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticated.h"

#include <iterator>

#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/error/ClipError.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

constexpr int32_t CLIP_ERROR_UNAUTHORIZED_USER = 1;

// An event without a row, such as STATE_EVENT_STOP, changes nothing. A lost connection goes to
// RESTORING_CONNECTION here, whereas AUTHENTICATING gives up and disconnects.
constexpr BridgeConnectionStateAuthenticateBase::Transition TRANSITIONS[] = {
    {BridgeConnectionState::STATE_EVENT_DISCONNECT, IBridgeConnection::DISCONNECTING, CONNECTION_EVENT_NONE},
    {BridgeConnectionState::STATE_EVENT_CONNECTION_LOST, IBridgeConnection::RESTORING_CONNECTION,
     CONNECTION_EVENT_CONNECTION_LOST},
    {BridgeConnectionState::STATE_EVENT_NOT_AUTHENTICATED, IBridgeConnection::WAITING_FOR_AUTHENTICATION,
     CONNECTION_EVENT_NOT_AUTHENTICATED},
};

// The type check has to come before the cast, and the None check before get. A missing or None
// error type answers false, as does any number but 1.
bool is_unauthorized_user(const Error* error) {
  if (error == nullptr || error->get_type() != DOMAIN_TYPE_CLIP_ERROR) return false;
  const clip::ErrorType* type = static_cast<const ClipError*>(error)->get_error_type();
  return type != nullptr && !(*type == clip::None()) && static_cast<int32_t>(type->get()) == CLIP_ERROR_UNAUTHORIZED_USER;
}

}  // namespace

BridgeConnectionStateAuthenticated::BridgeConnectionStateAuthenticated(BridgeConnection* connection)
    : BridgeConnectionStateAuthenticateBase(connection, "Authenticated", true, true) {}

void BridgeConnectionStateAuthenticated::activate_internal() {
  if (IBridge* bridge = get_bridge()) {
    // Without a bridge or an identifier there is no key to store the user name under, so saving is
    // skipped and the state carries on.
    const clip::String* id = bridge->get_identifier();
    if (id != nullptr && !(*id == clip::None())) save_username_to_persistence(id->get());
  }
  // Only a fast connect arrives here without a manager: every other road
  // made it in AUTHENTICATING and checked the bridge there.
  if (get_heartbeat_manager() == nullptr) poll_full_configuration();
  // Comes last without losing anything: the state is already current, so verdicts that arrive
  // during the poll wait in the queue.
  start_event_loop();
}

void BridgeConnectionStateAuthenticated::handle_clip_errors(zubsdk_lib::UniqueVectorPtr<const Error> errors) {
  bool unauthorized = false;
  for (const Error* error : errors) {
    if (!is_unauthorized_user(error)) continue;
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeConnection: handle_clip_errors: unauthorized user" << log::endl;
    unauthorized = true;
  }
  // Queued once however many errors match, so one bad answer causes one transition.
  if (unauthorized) send_state_event(STATE_EVENT_NOT_AUTHENTICATED);
  if (!errors.empty()) send_connection_error(std::move(errors));
}

void BridgeConnectionStateAuthenticated::handle_state_event(StateEvent event) {
  apply_transition(TRANSITIONS, std::size(TRANSITIONS), event);
}

}  // namespace zubsdk
