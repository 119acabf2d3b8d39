/*
 * Sets up the seven states of a connection that talks straight to the bridge, and lets a failed
 * request follow the bridge to a new address. handle_errors_internal compares the request's URL
 * with the address now in the options; on a mismatch it answers true, which asks for a resend, and
 * update_request swaps scheme and host for the new try. Both use the same check, so a request
 * already on the current address is judged by the base class and never rewritten.
 */
#include "src/connection/bridgeconnection/LocalBridgeConnection.h"

#include <string>

#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticated.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticating.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateConnecting.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateDisconnected.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateDisconnecting.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateRestoringConnection.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateWaitingForAuthentication.h"
#include "support/logging/Log.h"
#include "support/network/http/HttpRequest.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// The connection string's root ("http://<address>") of local options; ""
// for other kinds.
std::string root_of(BridgeConnectionOptions* options) {
  // The cast of a null pointer is null too, so missing options also give "".
  return dynamic_cast<LocalBridgeConnectionOptions*>(options) != nullptr ? options->get_connection_string_root() : "";
}

// url with its scheme and host replaced by root: the path and query after
// the host are kept.
std::string moved_url(const std::string& url, const std::string& root) {
  const size_t scheme_end = url.find("//");
  const size_t host_start = scheme_end == std::string::npos ? 0 : scheme_end + 2;
  const size_t path_start = url.find('/', host_start);
  return path_start == std::string::npos ? root : root + url.substr(path_start);
}

}  // namespace

LocalBridgeConnection::LocalBridgeConnection(const LocalBridgeConnectionOptions* options)
    : BridgeConnection(options) {
  install_states();
}

LocalBridgeConnection::~LocalBridgeConnection() { LocalBridgeConnection::destroy(); }

void LocalBridgeConnection::install_states() {
  std::unique_ptr<BridgeConnectionState> states[STATE_COUNT];
  states[DISCONNECTED] = std::make_unique<BridgeConnectionStateDisconnected>(this);
  states[CONNECTING] = std::make_unique<BridgeConnectionStateConnecting>(this);
  states[DISCONNECTING] = std::make_unique<BridgeConnectionStateDisconnecting>(this);
  states[AUTHENTICATING] = std::make_unique<BridgeConnectionStateAuthenticating>(this);
  states[AUTHENTICATED] = std::make_unique<BridgeConnectionStateAuthenticated>(this);
  states[WAITING_FOR_AUTHENTICATION] = std::make_unique<BridgeConnectionStateWaitingForAuthentication>(this);
  states[RESTORING_CONNECTION] = std::make_unique<BridgeConnectionStateRestoringConnection>(this);
  populate_states(states);
  // Comes after populate_states, since the state object is looked up in the table, and activating
  // it starts its thread.
  get_state_object(DISCONNECTED)->activate();
}

void LocalBridgeConnection::destroy() {
  // The destructor calls destroy() again after the owner did; the exchange lets just the first
  // call through.
  if (_destroyed.exchange(true)) return;
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "LocalBridgeConnection: destroy" << log::endl;
  // State threads call into this connection, so they have to end before the base class takes its
  // parts down.
  depopulate_states();
  BridgeConnection::destroy();
}

bool LocalBridgeConnection::built_for_older_address(const zubsdk_lib::HttpRequest* request) const {
  if (request == nullptr) return false;
  const std::string root = root_of(const_cast<LocalBridgeConnection*>(this)->get_connection_options());
  const std::string url = request->get_url();
  return !root.empty() && !url.empty() && url.find(root + "/") == std::string::npos;
}

bool LocalBridgeConnection::handle_errors_internal(zubsdk_lib::HttpRequest* request,
                                                   zubsdk_lib::UniqueVectorPtr<const Error> errors, bool flag) {
  // Only a failed answer is sent again: a success at the old address already
  // changed the bridge, and a second PUT or POST would change it twice.
  if (errors.size() > 0 && built_for_older_address(request)) return true;
  return BridgeConnection::handle_errors_internal(request, std::move(errors), flag);
}

void LocalBridgeConnection::update_request(zubsdk_lib::HttpRequest* request) {
  if (!built_for_older_address(request)) return;
  request->set_url(moved_url(request->get_url(), root_of(get_connection_options())));
}

}  // namespace zubsdk
