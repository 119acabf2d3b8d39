// PortalConnection is the portal side of a remote bridge connection: it
// sends authenticated GET requests to the portal's own interface (not to a
// bridge), classifies failed answers with the portal error parser, lets the
// portal authentication react to them once per answer, and sends a request
// again, with the current bearer, when the authentication refreshed the
// token (RETURN_CODE_ACCESS_TOKEN_REFRESH_ATTEMPTED) or the portal lost the
// message to the bridge (RETURN_CODE_BRIDGE_MESSAGE_LOST) or timed out at its
// gateway (RETURN_CODE_GATEWAY_TIMEOUT), while the request's retry countdown
// lasts.
//
// The class is abstract: the connection kind that embeds it (the remote
// bridge connection) answers the retry budget and the connection options.
//
// Ownership: the portal connection options are owned (set by the creator
// after construction). The authentication is shared: a connection made from
// another portal connection uses that connection's authentication, which
// stays alive while either uses it; owns_authentication() tells whether this
// connection created it. The reference connection is borrowed, only for
// get_portal_connection_reference().
//
// Threads: do_get and the forwards may be called from any thread; answers
// arrive on the executor's transport threads, where the authentication may
// refresh the token (blocking that thread for the token call). The
// destructor waits until every answer under way has been handled; requests
// handed out must stay alive until their callback has run, and are deleted
// by the caller.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "src/connection/ConnectionOptions.h"
#include "src/connection/IRequestCallback.h"
#include "src/connection/portalconnection/OAuthTokenPair.h"
#include "src/connection/portalconnection/PortalAuthentication.h"
#include "src/connection/portalconnection/PortalConnectionOptions.h"
#include "src/domain/object/error/Error.h"
#include "src/domain/types/ReturnCode.h"
#include "support/network/http/HttpRequest.h"
#include "support/network/http/HttpRequestExecutor.h"
#include "support/std/UniqueVectorPtr.h"
#include "support/std/Vector.h"

namespace zubsdk {

class PortalConnection {
 public:
  // The outcome of one portal GET: what the authentication made of the
  // answer's error (RETURN_CODE_SUCCESS when there was none, or none that it
  // maps), the errors (owned; empty for success and for a canceled request)
  // and the response, borrowed for the call. Runs once, on a transport
  // thread, or at once on the caller's thread for a refused request.
  using AnswerHandler = std::function<void(ReturnCode portal_code, zubsdk_lib::UniqueVectorPtr<const Error> errors,
                                           const zubsdk_lib::IHttpResponse& response)>;

  // reference: the connection whose authentication is shared, or null
  // (borrowed). options: the executor takes their retry count (borrowed for
  // the call; may be null, then no automatic retries). authentication: the
  // shared authentication (null gets an empty one, made and owned here);
  // owns_authentication tells whether this connection made it. The portal connection options start unset.
  PortalConnection(PortalConnection* reference, const ConnectionOptions* options,
                   std::shared_ptr<PortalAuthentication> authentication, bool owns_authentication);
  // Waits until every answer under way has been handled.
  virtual ~PortalConnection();
  PortalConnection(const PortalConnection&) = delete;
  PortalConnection& operator=(const PortalConnection&) = delete;

  // The retry budget and options of the connection that embeds this one.
  virtual int get_max_retry_count() const = 0;
  virtual ConnectionOptions* get_connection_options_internal() = 0;

  // GET of the remote API URL + path with the bearer. The request is owned by
  // the caller, who keeps it until callback has run. A null path logs
  // "PortalConnection: the resource path is null", answers callback (may be
  // null) at once with one HttpError carrying that text, and returns null.
  [[nodiscard]] std::unique_ptr<zubsdk_lib::HttpRequest> do_get(const char* path, IRequestCallback* callback);
  // The same, with the authentication's code handed along with the answer,
  // so a caller never judges the same errors a second time.
  [[nodiscard]] std::unique_ptr<zubsdk_lib::HttpRequest> do_get_with_code(const char* path, AnswerHandler handler);

  // A request for the remote API URL + path: the portal options' time-outs
  // (the defaults of the remote kind while none are set), logging on, the
  // normal security level, the SDK proxy when one is set, and the bearer.
  std::unique_ptr<zubsdk_lib::HttpRequest> create_request(const char* path);
  // Set the bearer authorization of request when an access token is held.
  void set_authentication_header(zubsdk_lib::HttpRequest* request);
  void update_request(zubsdk_lib::HttpRequest* request);

  // Null logs "PortalConnection: authorization url is null" and answers
  // RETURN_CODE_WRONG_PARAMETER; otherwise the authentication's answer.
  ReturnCode set_authorization_url(const char* url, zubsdk_lib::UniqueVectorPtr<const Error>* errors);
  // The authentication's login URL for the portal options' app id, device
  // id, device name and callback URL ("" without portal options). Valid until
  // the next call on the shared authentication.
  const char* get_login_url();
  ReturnCode authenticate(zubsdk_lib::UniqueVectorPtr<const Error>* errors);
  ReturnCode invalidate_authorization();
  void set_access_tokens(const OAuthTokenPair& pair);
  ReturnCode handle_errors(const zubsdk_lib::Vector<const Error*>& errors);

  // Takes ownership of options (the previous ones are deleted).
  void set_portal_connection_options(std::unique_ptr<PortalConnectionOptions> options);
  PortalConnectionOptions* get_portal_connection_options() const { return _portal_options.get(); }
  PortalAuthentication* get_portal_authentication() const { return _authentication.get(); }
  const std::shared_ptr<PortalAuthentication>& get_shared_portal_authentication() const { return _authentication; }
  PortalConnection* get_portal_connection_reference() const { return _reference; }
  bool owns_authentication() const { return _owns_authentication; }

  // Null-safe forms for a connection made from another one.
  static int get_max_retry_count(const PortalConnection* connection);
  static PortalAuthentication* get_portal_authentication(const PortalConnection* connection);
  static PortalConnectionOptions* get_portal_connection_options(const PortalConnection* connection);
  static ConnectionOptions* get_connection_options_internal(PortalConnection* connection);

 protected:
  // Waits until every answer under way has been handled; later answers
  // count as canceled. The embedding kind calls it before its own parts go.
  void stop_portal_executor();

 private:
  void handle_response(const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response,
                       const std::shared_ptr<zubsdk_lib::IRequestInfo>& info, const AnswerHandler& handler);

  std::unique_ptr<PortalConnectionOptions> _portal_options;  // set before use; not replaced while requests run
  const bool _owns_authentication;
  PortalConnection* const _reference;
  const std::shared_ptr<PortalAuthentication> _authentication;  // never null
  zubsdk_lib::HttpRequestExecutor _executor;
};

}  // namespace zubsdk
