/*
 * Sends portal GETs with the shared authentication's bearer and settles their answers. do_get
 * wraps its callback in a handler for do_get_with_code, which builds the request and gives it to
 * _executor; the answer comes back through handle_response. There a failure becomes one error
 * object, the authentication judges it, and the request is either queued again with the current
 * token or reported to the handler. The login and token methods forward to the authentication,
 * whose own mutex protects the state shared between connections.
 */
#include "src/connection/portalconnection/PortalConnection.h"

#include <utility>

#include "src/Sdk.h"
#include "src/connection/httperrorparser/PortalConnectionErrorParser.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "support/logging/Log.h"
#include "support/network/http/HttpResponse.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;
using zubsdk_lib::HttpRequest;
using zubsdk_lib::UniqueVectorPtr;

namespace {

constexpr char NULL_PATH[] = "PortalConnection: the resource path is null";

// The remote kind's defaults, for a connection whose portal options are not
// set yet.
constexpr int DEFAULT_CONNECT_TIMEOUT = 8;
constexpr int DEFAULT_RECEIVE_TIMEOUT = 30;
constexpr int DEFAULT_REQUEST_TIMEOUT = 30;

// The portal codes after which the same request is worth sending again.
bool is_resend_code(ReturnCode code) {
  // The switch works on int because the last two codes have no enumerator to name in a case label.
  switch (static_cast<int>(code)) {
    case RETURN_CODE_ACCESS_TOKEN_REFRESH_ATTEMPTED:  // the token was refreshed: resend with the new one
    case -621:                                        // the portal lost the message to the bridge
    case -622:                                        // the portal's gateway timed out
      return true;
    default:
      return false;
  }
}

// Supplies an authentication with empty texts in place of null, so the rest of the class can use
// _authentication without testing it.
std::shared_ptr<PortalAuthentication> portal_connection_or_empty(std::shared_ptr<PortalAuthentication> authentication) {
  if (authentication != nullptr) return authentication;
  return std::make_shared<PortalAuthentication>(nullptr, nullptr, nullptr);
}

}  // namespace

// Members are initialized in declaration order, so _owns_authentication tests the parameter before
// the move into _authentication empties it. With the two declared the other way round, the test
// would see null and ownership would always be true.
PortalConnection::PortalConnection(PortalConnection* reference, const ConnectionOptions* options,
                                   std::shared_ptr<PortalAuthentication> authentication, bool owns_authentication)
    : _owns_authentication(owns_authentication || authentication == nullptr),
      _reference(reference),
      _authentication(portal_connection_or_empty(std::move(authentication))),
      _executor(options != nullptr ? options->get_max_retry_count() : 0) {}

// Stopping comes before any member is destroyed, because the queued handlers capture this and
// handle_response uses _authentication and _executor.
PortalConnection::~PortalConnection() { _executor.stop(); }

void PortalConnection::stop_portal_executor() { _executor.stop(); }

// create_request and get_login_url read the options without a lock, so replacing them while either
// runs would leave it with deleted options.
void PortalConnection::set_portal_connection_options(std::unique_ptr<PortalConnectionOptions> options) {
  _portal_options = std::move(options);
}

// Without portal options the time-outs are 8, 30 and 30. A null path counts as "", which addresses
// the bare API URL.
std::unique_ptr<HttpRequest> PortalConnection::create_request(const char* path) {
  const ConnectionOptions* options = _portal_options.get();
  auto request = std::make_unique<HttpRequest>(
      std::string(Sdk::get_remote_api_url()) + (path != nullptr ? path : ""),
      options != nullptr ? options->get_connect_timeout() : DEFAULT_CONNECT_TIMEOUT,
      options != nullptr ? options->get_receive_timeout() : DEFAULT_RECEIVE_TIMEOUT,
      options != nullptr ? options->get_request_timeout() : DEFAULT_REQUEST_TIMEOUT, true,
      zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL);
  // On a network that reaches the portal only through the proxy, a request
  // without it would fail.
  if (Sdk::proxy_is_set()) {
    std::unique_ptr<char[]> address = Sdk::get_proxy_address();
    request->set_proxy(address != nullptr ? address.get() : "", static_cast<int32_t>(Sdk::get_proxy_port()));
  }
  // The bearer is the token held at this moment; if it is refreshed while the request is under
  // way, update_request replaces it before the resend.
  set_authentication_header(request.get());
  return request;
}

void PortalConnection::set_authentication_header(HttpRequest* request) {
  if (request == nullptr) return;
  // Reading the token takes the authentication's mutex, so this waits for a refresh running on
  // another thread and then gets the new token.
  const std::string token = _authentication->get_access_token();
  if (!token.empty()) request->set_bearer_auth_header(token);
}

void PortalConnection::update_request(HttpRequest* request) { set_authentication_header(request); }

std::unique_ptr<HttpRequest> PortalConnection::do_get(const char* path, IRequestCallback* callback) {
  AnswerHandler handler;
  // The callback is captured as a plain pointer and must live until the answer. For a null
  // callback the handler stays empty, and it is tested before each call.
  if (callback != nullptr) {
    handler = [callback](ReturnCode /*portal_code*/, UniqueVectorPtr<const Error> errors,
                         const zubsdk_lib::IHttpResponse& response) { (*callback)(std::move(errors), response); };
  }
  return do_get_with_code(path, std::move(handler));
}

std::unique_ptr<HttpRequest> PortalConnection::do_get_with_code(const char* path, AnswerHandler handler) {
  if (path == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK << NULL_PATH << log::endl;
    if (handler) {
      UniqueVectorPtr<const Error> errors;
      errors.push_back(new HttpError(0, NULL_PATH));
      // The portal code is RETURN_CODE_SUCCESS because the authentication judged nothing; the
      // refusal shows only in the error list, so a caller has to look at both.
      handler(RETURN_CODE_SUCCESS, std::move(errors), zubsdk_lib::HttpResponse());
    }
    return nullptr;
  }
  std::unique_ptr<HttpRequest> request = create_request(path);
  // The executor gets a borrowed pointer while the caller receives the ownership. The answer may
  // arrive on a transport thread before this function has returned.
  _executor.add(
      request.get(), zubsdk_lib::HttpRequestExecutor::REQUEST_TYPE_GET,
      [this, handler = std::move(handler)](const zubsdk_lib::HttpRequestError& error,
                                           const zubsdk_lib::IHttpResponse& response,
                                           std::shared_ptr<zubsdk_lib::IRequestInfo> info) {
        handle_response(error, response, info, handler);
      },
      path, nullptr, nullptr);
  return request;
}

void PortalConnection::handle_response(const zubsdk_lib::HttpRequestError& error,
                                       const zubsdk_lib::IHttpResponse& response,
                                       const std::shared_ptr<zubsdk_lib::IRequestInfo>& info,
                                       const AnswerHandler& handler) {
  std::unique_ptr<Error> error_object;
  // A transport error is looked at first, since no usable status comes with it. Otherwise the
  // status decides: 399 gives no error, 400 goes to the parser.
  if (error.get_code() != zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE) {
    error_object = HttpRequestError::import(error);
  } else if (response.get_status_code() >= 400) {
    const std::string body(response.get_body() != nullptr ? response.get_body() : "", response.get_body_size());
    error_object = PortalConnectionErrorParser().parse(static_cast<unsigned int>(response.get_status_code()),
                                                       body.c_str());
  }

  // The authentication sees each answer's errors exactly once: a second look
  // would refresh twice on an expired token, or log out twice.
  ReturnCode portal_code = RETURN_CODE_SUCCESS;
  if (error_object != nullptr) {
    // This list only borrows the error; error_object keeps it, so it can still be handed to the
    // caller below.
    zubsdk_lib::Vector<const Error*> judged;
    judged.push_back(error_object.get());
    portal_code = _authentication->handle_errors(judged);
  }
  // For an expired token, handle_errors refreshes the pair, the request gets the new bearer and
  // goes back to the executor, and the return skips the handler, which thus runs only for the
  // final answer. The countdown is asked only after a resend code; once it is used up, the handler
  // receives that code with the error.
  if (is_resend_code(portal_code) && info->retry_countdown() > 0) {
    update_request(info->get_request());
    _executor.add(info);
    return;
  }

  UniqueVectorPtr<const Error> errors;
  // For a canceled request the error is not released, so it is deleted here and the handler gets
  // an empty list. In the other case release() passes it to the list, its single owner.
  if (error_object != nullptr && error.get_code() != zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_CANCELED) {
    errors.push_back(error_object.release());
  }
  if (handler) handler(portal_code, std::move(errors), response);
}

ReturnCode PortalConnection::set_authorization_url(const char* url, UniqueVectorPtr<const Error>* errors) {
  // The authentication would answer null with the same code, as it reads it as a URL without a
  // query; the test here adds the log line.
  if (url == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK << "PortalConnection: authorization url is null"
             << log::endl;
    return RETURN_CODE_WRONG_PARAMETER;
  }
  return _authentication->set_authorization_url(url, errors);
}

const char* PortalConnection::get_login_url() {
  if (_portal_options == nullptr) return "";
  // Each new URL replaces the state in the shared authentication, so a login begun through another
  // connection that shares it can no longer be completed.
  return _authentication->get_login_url(_portal_options->get_app_id(), _portal_options->get_device_id(),
                                        _portal_options->get_device_name(), _portal_options->get_callback_url());
}

ReturnCode PortalConnection::authenticate(UniqueVectorPtr<const Error>* errors) {
  return _authentication->authenticate(errors);
}

ReturnCode PortalConnection::invalidate_authorization() { return _authentication->invalidate_authorization(); }

void PortalConnection::set_access_tokens(const OAuthTokenPair& pair) { _authentication->set_access_tokens(pair); }

ReturnCode PortalConnection::handle_errors(const zubsdk_lib::Vector<const Error*>& errors) {
  return _authentication->handle_errors(errors);
}

// The call inside selects the virtual overload without parameters, so this does not recurse. A
// null connection gives 0, the count the constructor also uses when it has no options.
int PortalConnection::get_max_retry_count(const PortalConnection* connection) {
  return connection != nullptr ? connection->get_max_retry_count() : 0;
}

PortalAuthentication* PortalConnection::get_portal_authentication(const PortalConnection* connection) {
  return connection != nullptr ? connection->get_portal_authentication() : nullptr;
}

// A null answer has two meanings: there is no connection, or its options have not been set.
PortalConnectionOptions* PortalConnection::get_portal_connection_options(const PortalConnection* connection) {
  return connection != nullptr ? connection->get_portal_connection_options() : nullptr;
}

ConnectionOptions* PortalConnection::get_connection_options_internal(PortalConnection* connection) {
  return connection != nullptr ? connection->get_connection_options_internal() : nullptr;
}

}  // namespace zubsdk
