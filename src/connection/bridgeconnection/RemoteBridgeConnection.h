// RemoteBridgeConnection reaches a bridge through the cloud portal. It is at
// the same time a BridgeConnection, whose requests go to the options'
// connection string (the portal's bridges path, the bridge id and the user
// name) signed with the portal's current bearer, and a PortalConnection,
// which holds the OAuth authentication, lists the account's bridges and
// judges portal failures. Its state machine is the remote one: the
// connecting state signs in at the portal and finds the bridge first, and
// every state asks the portal about failed answers.
//
// Ownership: made from remote options, the connection creates and owns its
// authentication and portal options. Made from another portal connection,
// it shares that connection's authentication (which lives while either
// uses it), clones its portal options, and takes the default remote
// time-outs and retry count, not the portal options' ones. The caller owns
// the connection: destroy() it, then delete it.
//
// Threads: as BridgeConnection. Portal answers are judged on transport
// threads, where a token refresh blocks that thread for its token calls.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/connection/portalconnection/PortalConnection.h"

namespace zubsdk {

class RemoteBridgeConnection : public BridgeConnection, public PortalConnection {
 public:
  // options borrowed for the call (cloned).
  explicit RemoteBridgeConnection(const RemoteBridgeConnectionOptions* options);
  // portal borrowed: only its authentication (shared) and a clone of its
  // portal options are kept, and it is remembered as the reference.
  explicit RemoteBridgeConnection(PortalConnection* portal);
  ~RemoteBridgeConnection() override;

  // Tears the state machine down, then the bridge side.
  void destroy() override;

  int get_max_retry_count() const override;
  ConnectionOptions* get_connection_options_internal() override;

  // Bridge requests; the portal side's own GET is used for portal resources
  // only (BridgesRetriever).
  using BridgeConnection::do_get;

  // The portal authentication's answer (RETURN_CODE_LOGIN_REQUIRED without
  // any refresh token, RETURN_CODE_AUTHORIZATION_FAILED with errors added
  // when a refresh fails).
  ReturnCode authenticate_to_portal(zubsdk_lib::UniqueVectorPtr<const Error>* errors);
  // What the authentication makes of errors (see PortalAuthentication).
  ReturnCode handle_portal_errors(const zubsdk_lib::Vector<const Error*>& errors);
  // Completes a login from the redirect URL; errors of a failed token call
  // go to the connection callback. The authentication's code is answered.
  ReturnCode set_authorization_url(const char* url);

  // The remote options, or null.
  RemoteBridgeConnectionOptions* get_remote_connection_options();

 protected:
  // Always built on the connection string with the bearer: use_root and
  // headers are not used.
  std::unique_ptr<zubsdk_lib::HttpRequest> create_request(
      const char* path, bool use_root, const std::map<std::string, std::string>& headers,
      zubsdk_lib::HttpRequestSecurityLevel security_level) override;
  // The current bearer, before a request is sent again.
  void update_request(zubsdk_lib::HttpRequest* request) override;

 private:
  void populate_remote_states();
};

}  // namespace zubsdk
