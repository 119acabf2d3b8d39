/*
 * Finds out whether the bridge accepts the user name and leaves the state accordingly. The state's
 * thread starts a poll and waits for its verdict up to a deadline, while handle_clip_errors and
 * the inherited handle_errors queue that verdict from the answering side. A local connection
 * without a user name skips the poll and counts as not authenticated at once.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticating.h"

#include <chrono>
#include <iterator>

#include "src/connection/BridgeConnectionOptions.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// The table also serves await_verdict as the list of events that end its wait, so a row added here
// becomes a verdict there.
constexpr BridgeConnectionStateAuthenticateBase::Transition AUTHENTICATING_TRANSITIONS[] = {
    {BridgeConnectionState::STATE_EVENT_DISCONNECT, IBridgeConnection::DISCONNECTING, CONNECTION_EVENT_NONE},
    {BridgeConnectionState::STATE_EVENT_CONNECTION_LOST, IBridgeConnection::DISCONNECTING,
     CONNECTION_EVENT_CONNECTION_LOST},
    {BridgeConnectionState::STATE_EVENT_AUTHENTICATED, IBridgeConnection::AUTHENTICATED,
     CONNECTION_EVENT_AUTHENTICATED},
    {BridgeConnectionState::STATE_EVENT_NOT_AUTHENTICATED, IBridgeConnection::WAITING_FOR_AUTHENTICATION,
     CONNECTION_EVENT_NOT_AUTHENTICATED},
};

}  // namespace

BridgeConnectionStateAuthenticating::BridgeConnectionStateAuthenticating(BridgeConnection* connection)
    : BridgeConnectionStateAuthenticateBase(connection, "Authenticating", true, false) {}

void BridgeConnectionStateAuthenticating::activate_internal() {
  BridgeConnectionOptions* options = get_connection_options();
  // Only a local connection takes the short way; any other type is polled even when the user name
  // is null.
  const bool without_user = options->get_connection_type() == BRIDGE_CONNECTION_TYPE_LOCAL &&
                            options->get_user_name() == nullptr;
  if (without_user) {
    // Stays queued until the event loop below takes it, so the manager is made before the
    // transition happens.
    send_state_event(STATE_EVENT_NOT_AUTHENTICATED);
    heartbeat_manager_or_new();
  } else {
    // Counted from before the poll, so this limit ends before the poll's own.
    const auto deadline = std::chrono::steady_clock::now() + get_answer_wait_limit();
    poll_full_configuration();
    // False means STATE_EVENT_STOP was taken from the queue; the thread ends here instead of
    // waiting for further events.
    if (!await_verdict(deadline)) return;
  }
  start_event_loop();
}

// Handles events until one has a row in the table, STOP arrives or the deadline passes. An event
// without a row does not extend the wait, as the deadline is fixed: with a limit of 10 s and such
// an event after 4 s, 6 s remain.
bool BridgeConnectionStateAuthenticating::await_verdict(std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    const StateEvent event = wait_for_next_event_until(deadline);
    if (event == STATE_EVENT_NONE) {
      // No event counts as a timeout only when the clock confirms it; otherwise the wait resumes.
      if (std::chrono::steady_clock::now() < deadline) continue;
      log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeConnectionStateAuthenticating: no answer to the authentication check in time" << log::endl;
      // Called directly, as this is already the state's own thread. Silence is thus treated like a
      // transport failure and leads to DISCONNECTING.
      handle_state_event(STATE_EVENT_CONNECTION_LOST);
      return true;
    }
    handle_state_event(event);
    if (event == STATE_EVENT_STOP) return false;
    for (const Transition& row : AUTHENTICATING_TRANSITIONS) {
      if (row.event == event) return true;
    }
  }
}

void BridgeConnectionStateAuthenticating::handle_clip_errors(zubsdk_lib::UniqueVectorPtr<const Error> errors) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeConnectionStateAuthenticating::handle_clip_errors_internal" << log::endl;
  // An empty list is the success verdict here, so a caller must not pass one for an answer that
  // failed.
  if (errors.empty()) {
    send_state_event(STATE_EVENT_AUTHENTICATED);
    return;
  }
  bool clip_error = false;
  for (const Error* error : errors) {
    if (error != nullptr && error->get_type() == DOMAIN_TYPE_CLIP_ERROR) clip_error = true;
  }
  // Any CLIP error refuses the user here, while AUTHENTICATED asks for type 1. A list with only
  // other kinds queues no event, so the wait goes on, but it still reaches the callback.
  if (clip_error) send_state_event(STATE_EVENT_NOT_AUTHENTICATED);
  send_connection_error(std::move(errors));
}

void BridgeConnectionStateAuthenticating::handle_state_event(StateEvent event) {
  apply_transition(AUTHENTICATING_TRANSITIONS, std::size(AUTHENTICATING_TRANSITIONS), event);
}

}  // namespace zubsdk
