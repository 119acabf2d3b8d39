/*
 * Joins a bridge connection and a portal connection in one object, so that bridge requests go out
 * with the portal's bearer. The constructors fill the portal side from remote options or from
 * another portal connection, and activate the first state last, when both sides are ready.
 * create_request signs a new request and update_request signs it again before a resend. Teardown
 * runs the other way: the states end first, then the bridge side, then the portal executor.
 */
#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"

#include <utility>

#include "src/Sdk.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticatedRemote.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticatingRemote.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateConnectingRemote.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateDisconnected.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateDisconnecting.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateRestoringConnectionRemote.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionStateWaitingForAuthenticationRemote.h"
#include "support/logging/Log.h"
#include "support/network/http/util/HttpLogMasking.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;
using zubsdk_lib::HttpRequest;
using zubsdk_lib::UniqueVectorPtr;

namespace {

std::unique_ptr<PortalConnectionOptions> portal_options_of(const RemoteBridgeConnectionOptions& options) {
  return std::make_unique<PortalConnectionOptions>(
      options.get_account_guid(), options.get_callback_url(), options.get_app_id(), options.get_app_name(),
      options.get_device_id(), options.get_device_name(), options.get_client_id(), options.get_client_secret(),
      options.get_connect_timeout(), options.get_request_timeout(), options.get_receive_timeout(),
      options.get_max_retry_count());
}

// The options a connection made from a portal connection starts with: the
// portal identity, the default remote time-outs and retries.
std::unique_ptr<RemoteBridgeConnectionOptions> options_from(const PortalConnection* portal) {
  // get_portal_connection_options may answer null, as the constructor's own check shows, so the
  // options made here can start without a portal identity.
  return std::make_unique<RemoteBridgeConnectionOptions>(nullptr,
                                                         PortalConnection::get_portal_connection_options(portal));
}

std::shared_ptr<PortalAuthentication> authentication_for(const RemoteBridgeConnectionOptions* options) {
  return std::make_shared<PortalAuthentication>(options->get_account_guid(), options->get_client_id(),
                                                options->get_client_secret());
}

// Runs in an initialiser list, before a constructor body could check portal, so the null case is
// handled here.
std::shared_ptr<PortalAuthentication> shared_authentication_of(const PortalConnection* portal) {
  return portal != nullptr ? portal->get_shared_portal_authentication() : nullptr;
}

}  // namespace

// options must not be null: authentication_for and portal_options_of read through it without a
// check.
RemoteBridgeConnection::RemoteBridgeConnection(const RemoteBridgeConnectionOptions* options)
    : BridgeConnection(options), PortalConnection(nullptr, options, authentication_for(options), true) {
  set_portal_connection_options(portal_options_of(*options));
  // Stays last: it activates DISCONNECTED and so starts a thread, which must find the portal
  // options in place.
  populate_remote_states();
}

// The temporary from options_from is gone once the BridgeConnection initialiser ends, so the
// portal side is given get_connection_options(), the connection's own copy. That works because
// BridgeConnection is the first base in the class declaration and is therefore built first;
// swapping the bases would read options that do not exist yet.
RemoteBridgeConnection::RemoteBridgeConnection(PortalConnection* portal)
    : BridgeConnection(options_from(portal).get()),
      PortalConnection(portal, get_connection_options(), shared_authentication_of(portal), false) {
  const PortalConnectionOptions* portal_options = PortalConnection::get_portal_connection_options(portal);
  if (portal_options != nullptr) {
    // Cloned because portal is only borrowed and keeps ownership of its own options.
    set_portal_connection_options(std::unique_ptr<PortalConnectionOptions>(portal_options->clone()));
  }
  populate_remote_states();
}

// Does not end the states, so destroy() has to come first. The portal executor is then stopped a
// second time here, which means stop_portal_executor must stand being repeated.
RemoteBridgeConnection::~RemoteBridgeConnection() {
  // The portal's answers may still be judged: let them end while every part
  // of this object is alive.
  stop_portal_executor();
}

// Disconnected and disconnecting are the same classes as in the local connection; the other five
// have remote forms. Each slot index must match the State value, because states are looked up by
// it.
void RemoteBridgeConnection::populate_remote_states() {
  std::unique_ptr<BridgeConnectionState> states[STATE_COUNT];
  states[DISCONNECTED] = std::make_unique<BridgeConnectionStateDisconnected>(this);
  states[CONNECTING] = std::make_unique<BridgeConnectionStateConnectingRemote>(this);
  states[DISCONNECTING] = std::make_unique<BridgeConnectionStateDisconnecting>(this);
  states[AUTHENTICATING] = std::make_unique<BridgeConnectionStateAuthenticatingRemote>(this);
  states[AUTHENTICATED] = std::make_unique<BridgeConnectionStateAuthenticatedRemote>(this);
  states[WAITING_FOR_AUTHENTICATION] = std::make_unique<BridgeConnectionStateWaitingForAuthenticationRemote>(this);
  states[RESTORING_CONNECTION] = std::make_unique<BridgeConnectionStateRestoringConnectionRemote>(this);
  populate_states(states);
  get_state_object(DISCONNECTED)->activate();
}

void RemoteBridgeConnection::destroy() {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "RemoteBridgeConnection: destructor" << log::endl;
  // The states' threads call into this object, so they end before either side is taken down.
  depopulate_states();
  BridgeConnection::destroy();
  stop_portal_executor();
}

// Without options the answer is 0. The const_cast is needed because the options getter is not
// const; nothing is changed through it.
int RemoteBridgeConnection::get_max_retry_count() const {
  const BridgeConnectionOptions* options = const_cast<RemoteBridgeConnection*>(this)->get_connection_options();
  return options != nullptr ? options->get_max_retry_count() : 0;
}

ConnectionOptions* RemoteBridgeConnection::get_connection_options_internal() { return get_connection_options(); }

RemoteBridgeConnectionOptions* RemoteBridgeConnection::get_remote_connection_options() {
  return dynamic_cast<RemoteBridgeConnectionOptions*>(get_connection_options());
}

ReturnCode RemoteBridgeConnection::authenticate_to_portal(UniqueVectorPtr<const Error>* errors) {
  return PortalConnection::authenticate(errors);
}

ReturnCode RemoteBridgeConnection::handle_portal_errors(const zubsdk_lib::Vector<const Error*>& errors) {
  return PortalConnection::handle_errors(errors);
}

ReturnCode RemoteBridgeConnection::set_authorization_url(const char* url) {
  UniqueVectorPtr<const Error> errors;
  const ReturnCode code = PortalConnection::set_authorization_url(url, &errors);
  // An empty list is not sent, so the callback hears of real errors only. The code is returned in
  // both cases.
  if (!errors.empty()) send_connection_error(std::move(errors));
  return code;
}

// The connection must hold options, which are read here without a check. A null path counts as
// empty and addresses the connection string itself.
std::unique_ptr<HttpRequest> RemoteBridgeConnection::create_request(
    const char* path, bool /*use_root*/, const std::map<std::string, std::string>& /*headers*/,
    zubsdk_lib::HttpRequestSecurityLevel security_level) {
  const BridgeConnectionOptions* options = get_connection_options();
  const std::string url = options->get_connection_string() + (path != nullptr ? path : "");
  // The URL carries the bridge user name: logged masked.
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "RemoteBridgeConnection: creating request "
           << zubsdk_lib::mask_url_for_log(url) << log::endl;
  // Mind the order of the time-outs: connect, receive, request here, but connect, request, receive
  // in portal_options_of.
  auto request = std::make_unique<HttpRequest>(url, options->get_connect_timeout(), options->get_receive_timeout(),
                                               options->get_request_timeout(), true, security_level);
  apply_proxy(request.get());
  // Signs with the bearer held at this moment; a request that waits or is repeated may outlive it,
  // which is why update_request signs again.
  set_authentication_header(request.get());
  return request;
}

// The token may have been refreshed since the request was built, and a resend with the old one
// would be refused again.
void RemoteBridgeConnection::update_request(HttpRequest* request) { PortalConnection::update_request(request); }

}  // namespace zubsdk
