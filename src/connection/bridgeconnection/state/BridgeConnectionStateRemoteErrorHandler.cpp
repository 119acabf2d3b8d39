/*
 * Judges errors with two constant tables: the first maps a portal code to a state event and a
 * verdict, the second maps a state event to the connection events that report it. A remote state
 * takes copies of the errors, lets the local judgement consume the originals and then calls
 * judge_after_local, which asks the portal only when the local result is ERROR_HANDLING_NONE. The
 * handler keeps no state besides the borrowed connection pointer.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateRemoteErrorHandler.h"

#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"

namespace zubsdk {

namespace {

using State = BridgeConnectionState;

// One row of the first table. handle_errors takes the first row whose code matches, so a second
// row for the same code would have no effect.
struct PortalVerdict {
  int code;
  State::StateEvent event;
  State::ErrorHandlingResult result;
};

// What each portal code means for the state; other codes leave the
// judgement to the local one.
constexpr PortalVerdict PORTAL_VERDICTS[] = {
    {RETURN_CODE_ACCESS_TOKEN_REFRESH_ATTEMPTED, State::STATE_EVENT_NONE, State::ERROR_HANDLING_RETRY},
    {-621, State::STATE_EVENT_NONE, State::ERROR_HANDLING_RETRY},  // the portal lost the message to the bridge
    {-622, State::STATE_EVENT_NONE, State::ERROR_HANDLING_RETRY},  // the portal's gateway timed out
    {RETURN_CODE_TOKEN_UNKNOWN, State::STATE_EVENT_TOKEN_UNKNOWN, State::ERROR_HANDLING_HANDLED},
    {RETURN_CODE_RATE_LIMIT_QUOTA_VIOLATION, State::STATE_EVENT_RATE_LIMIT_QUOTA_VIOLATION,
     State::ERROR_HANDLING_HANDLED},
    {RETURN_CODE_ACCESS_TOKEN_BRIDGE_MISMATCH, State::STATE_EVENT_TOKEN_BRIDGE_MISMATCH, State::ERROR_HANDLING_HANDLED},
    {RETURN_CODE_LOGIN_REQUIRED, State::STATE_EVENT_LOGIN_REQUIRED, State::ERROR_HANDLING_HANDLED},
};

using Events = BridgeConnectionStateRemoteErrorHandler::PortalEvents;

// Holds more events than the verdicts above can yield: STATE_EVENT_TOKEN_EXPIRED and
// STATE_EVENT_NO_BRIDGE_FOR_PORTAL_ACCOUNT have no verdict row and have to be raised elsewhere.
constexpr Events PORTAL_EVENTS[] = {
    {State::STATE_EVENT_LOGIN_REQUIRED, CONNECTION_EVENT_LOGIN_REQUIRED, CONNECTION_EVENT_NONE},
    {State::STATE_EVENT_TOKEN_EXPIRED, CONNECTION_EVENT_TOKEN_EXPIRED, CONNECTION_EVENT_NONE},
    {State::STATE_EVENT_NO_BRIDGE_FOR_PORTAL_ACCOUNT, CONNECTION_EVENT_NO_BRIDGE_FOR_PORTAL_ACCOUNT,
     CONNECTION_EVENT_NONE},
    {State::STATE_EVENT_TOKEN_BRIDGE_MISMATCH, CONNECTION_EVENT_TOKEN_BRIDGE_MISMATCH, CONNECTION_EVENT_NONE},
    {State::STATE_EVENT_RATE_LIMIT_QUOTA_VIOLATION, CONNECTION_EVENT_RATE_LIMIT_QUOTA_VIOLATION,
     CONNECTION_EVENT_NONE},
    {State::STATE_EVENT_TOKEN_UNKNOWN, CONNECTION_EVENT_TOKEN_UNKNOWN, CONNECTION_EVENT_LOGIN_REQUIRED},
};

}  // namespace

const BridgeConnectionStateRemoteErrorHandler::PortalEvents* BridgeConnectionStateRemoteErrorHandler::find_portal_events(
    BridgeConnectionState::StateEvent event) {
  for (const Events& row : PORTAL_EVENTS) {
    // The pointer refers to a row of the constant table, so it stays valid after the call and the
    // caller must not delete it.
    if (row.event == event) return &row;
  }
  return nullptr;
}

bool BridgeConnectionStateRemoteErrorHandler::portal_failure_events(BridgeConnectionState::StateEvent event,
                                                                    ConnectionEvent last,
                                                                    std::vector<ConnectionEvent>* events) {
  const PortalEvents* portal = find_portal_events(event);
  if (portal == nullptr) return false;
  // assign drops what the vector held before. For STATE_EVENT_TOKEN_UNKNOWN with last
  // COULD_NOT_CONNECT the list becomes TOKEN_UNKNOWN, LOGIN_REQUIRED, COULD_NOT_CONNECT.
  events->assign({portal->first});
  if (portal->second != CONNECTION_EVENT_NONE) events->push_back(portal->second);
  events->push_back(last);
  return true;
}

zubsdk_lib::UniqueVectorPtr<const Error> BridgeConnectionStateRemoteErrorHandler::copies_of(
    const zubsdk_lib::UniqueVectorPtr<const Error>& errors) {
  zubsdk_lib::UniqueVectorPtr<const Error> copies;
  for (const Error* error : errors) {
    // Null entries are skipped, so there may be fewer copies than errors.
    if (error != nullptr) copies.push_back(error->clone());
  }
  return copies;
}

BridgeConnectionState::ErrorHandlingResult BridgeConnectionStateRemoteErrorHandler::judge_after_local(
    BridgeConnectionState::ErrorHandlingResult local, const zubsdk_lib::UniqueVectorPtr<const Error>& copies,
    BridgeConnectionState::StateEvent* event) {
  if (local != State::ERROR_HANDLING_NONE) return local;
  const State::ErrorHandlingResult result = handle_errors(copies, event);
  // The retry rows already carry STATE_EVENT_NONE; setting it here keeps the rule independent of
  // the table. event must point to a variable.
  if (result == State::ERROR_HANDLING_RETRY) *event = State::STATE_EVENT_NONE;
  return result;
}

BridgeConnectionStateRemoteErrorHandler::BridgeConnectionStateRemoteErrorHandler(RemoteBridgeConnection* connection)
    : _remote_connection(connection) {}

BridgeConnectionStateRemoteErrorHandler::~BridgeConnectionStateRemoteErrorHandler() = default;

BridgeConnectionState::ErrorHandlingResult BridgeConnectionStateRemoteErrorHandler::handle_errors(
    const zubsdk_lib::UniqueVectorPtr<const Error>& errors, BridgeConnectionState::StateEvent* event) {
  if (_remote_connection == nullptr) return State::ERROR_HANDLING_NONE;
  // Asked once, before the loop, because the call may itself refresh the token; the rows are
  // compared with the stored code.
  const int code = _remote_connection->handle_portal_errors(errors);
  for (const PortalVerdict& verdict : PORTAL_VERDICTS) {
    if (verdict.code != code) continue;
    if (event != nullptr) *event = verdict.event;
    return verdict.result;
  }
  return State::ERROR_HANDLING_NONE;
}

}  // namespace zubsdk
