/*
 * Judges the errors of answered requests, applies the transition tables of the derived states and
 * starts the poll that checks the user name. An error list is judged on the thread that delivers
 * it and yields at most one queued state event; the state's own thread takes that event later and
 * looks up its row with apply_transition. The poll goes through the connection's heartbeat
 * manager, and a failed answer comes back as errors to judge. No data is kept here: what the
 * threads share is the base class's event queue and the connection.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticateBase.h"

#include <memory>
#include <vector>

#include "src/EnumNames.h"
#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "src/retrieverprovider/RetrieverProvider.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

BridgeConnectionStateAuthenticateBase::BridgeConnectionStateAuthenticateBase(BridgeConnection* connection,
                                                                             std::string name, bool connected,
                                                                             bool authenticated)
    : BridgeConnectionState(connection, std::move(name), connected, authenticated) {}

BridgeConnectionState::ErrorHandlingResult BridgeConnectionStateAuthenticateBase::handle_errors(
    zubsdk_lib::UniqueVectorPtr<const Error> errors, bool flag) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeConnectionStateAuthenticateBase::handle_errors" << log::endl;
  StateEvent event = STATE_EVENT_NONE;
  // The event comes back through the pointer instead of being queued inside process_errors, so
  // that the remote base can put it through a second judgement before anything is queued.
  const ErrorHandlingResult result = process_errors(std::move(errors), flag, &event);
  if (event != STATE_EVENT_NONE) send_state_event(event);
  return result;
}

BridgeConnectionState::ErrorHandlingResult BridgeConnectionStateAuthenticateBase::process_errors(
    zubsdk_lib::UniqueVectorPtr<const Error> errors, bool /*flag*/, StateEvent* event) {
  *event = STATE_EVENT_NONE;
  // Returning here keeps the connection callback from being called with an empty list.
  if (errors.empty()) return ERROR_HANDLING_NONE;

  bool canceled = false;
  bool lost = false;
  for (const Error* error : errors) {
    // A null entry has no say in the judgement but stays in the list that goes to the callback.
    if (error == nullptr) {
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeConnectionStateAuthenticating: error object is nullptr, ignoring." << log::endl;
      continue;
    }
    const DomainType type = error->get_type();
    // The exact type is what makes the static_cast below valid; a new error kind needs its own
    // branch, or it ends in the log line and changes no state.
    if (type == DOMAIN_TYPE_HTTP_REQUEST_ERROR) {
      const auto* transport = static_cast<const HttpRequestError*>(error);
      if (transport->get_code() == HttpRequestError::HTTP_REQUEST_ERROR_CANCELED) {
        canceled = true;
      } else {
        lost = true;
      }
    } else if (type == DOMAIN_TYPE_HTTP_ERROR && http_error_counts_as_lost()) {
      lost = true;
    } else {
      const char* name = EnumNames::lookup(type);
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeConnectionStateAuthenticating: ignoring error object of type "
               << (name != nullptr ? name : "(nullptr)") << log::endl;
    }
  }

  // A canceled request was stopped on purpose by whoever held it: the
  // application's raw request, a stopped poll or search, or the connection's
  // own teardown (whose disconnect already queued its event). It says
  // nothing about the bridge, so it changes no state.
  ErrorHandlingResult result = ERROR_HANDLING_NONE;
  // The whole list is read before deciding, and a loss outweighs a cancel whatever their order. A
  // canceled request next to another transport failure gives STATE_EVENT_CONNECTION_LOST and
  // HANDLED, a cancel alone gives HANDLED without event, and a lone CLIP error gives NONE without
  // event.
  if (lost) {
    *event = STATE_EVENT_CONNECTION_LOST;
    result = ERROR_HANDLING_HANDLED;
  } else if (canceled) {
    result = ERROR_HANDLING_HANDLED;
  }
  // Must stay after the loop, since the list is given away here. Kinds the judgement ignored are
  // passed on too.
  send_connection_error(std::move(errors));
  return result;
}

// The first row that matches event wins. True says that a row was found, not that the state
// changed: for a stale thread go_to_state does nothing, and its answer is not looked at.
bool BridgeConnectionStateAuthenticateBase::apply_transition(const Transition* table, std::size_t rows,
                                                             StateEvent event) {
  for (std::size_t i = 0; i < rows; ++i) {
    if (table[i].event != event) continue;
    std::vector<ConnectionEvent> sent;
    if (table[i].sent != CONNECTION_EVENT_NONE) sent.push_back(table[i].sent);
    // With a next state the connection event travels inside the transition, so it is queued
    // together with the change of state; only a STATE_NONE row sends it alone.
    if (table[i].next != STATE_NONE) {
      go_to_state(table[i].next, sent);
    } else {
      for (ConnectionEvent event : sent) send_connection_event(event);
    }
    return true;
  }
  return false;
}

std::shared_ptr<IHeartbeatManager> BridgeConnectionStateAuthenticateBase::heartbeat_manager_or_new() {
  std::shared_ptr<IHeartbeatManager> manager = get_heartbeat_manager();
  if (manager != nullptr) return manager;
  std::unique_ptr<const IDeviceConfiguration> configuration;
  // The configuration is held until the function returns, so the version read from it can be lent
  // to make_heartbeat_manager. Without a bridge, or with another kind of configuration, the
  // version passed is null.
  if (IBridge* bridge = get_bridge()) configuration.reset(bridge->get_configuration());
  const auto* bridge_configuration = dynamic_cast<const BridgeConfiguration*>(configuration.get());
  manager = make_heartbeat_manager(bridge_configuration != nullptr ? bridge_configuration->get_version() : nullptr);
  // A failed creation is not stored, so the next call tries again.
  if (manager != nullptr) set_heartbeat_manager(manager);
  return manager;
}

void BridgeConnectionStateAuthenticateBase::poll_full_configuration() {
  std::shared_ptr<IHeartbeatManager> manager = heartbeat_manager_or_new();
  if (manager != nullptr) {
    manager->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG);
    return;
  }
  // No heartbeat component: the same read, whose errors reach this state
  // through the connection like a heartbeat's.
  std::unique_ptr<IRetriever> retriever = RetrieverProvider::get_retriever(RETRIEVER_TYPE_FULL_CONFIG, get_connection());
  if (retriever != nullptr) retriever->retrieve();
}

}  // namespace zubsdk
