/*
 * Carries one connection's OAuth login from the login URL to a token pair that can be refreshed.
 * The usual path is get_login_url, then set_authorization_url, then authenticate before requests
 * and handle_errors on failed answers. _token_invalid links these steps: handle_errors and a
 * logout set it, authenticate acts on it, and a successful token call clears it. The public
 * operations lock _mutex, which is not recursive, so code that already holds it must call the
 * _locked forms. Token calls run under the same lock, so a reader of the token waits until a
 * refresh has ended.
 */
#include "src/connection/portalconnection/PortalAuthentication.h"

#include "src/Sdk.h"
#include "src/connection/portalconnection/OAuthTokenRetriever.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "support/logging/Log.h"
#include "support/network/http/util/URLEncoder.h"

namespace zubsdk {

namespace {

namespace log = zubsdk_lib::log;

constexpr int OAUTH_STATE_LENGTH = 4;

// The portal's codes without a name of their own.
constexpr ReturnCode RETURN_CODE_BRIDGE_MESSAGE_LOST = static_cast<ReturnCode>(-621);
// is_resend_code in PortalConnection.cpp tests -621 and -622 as plain numbers, so a change of
// either value here must be made there too, or the request is no longer sent again.
constexpr ReturnCode RETURN_CODE_GATEWAY_TIMEOUT = static_cast<ReturnCode>(-622);

// Constructing a std::string from a null pointer is undefined, so null becomes "" before any text
// is stored or parsed.
std::string authentication_text_or_empty(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

// Hands the call's errors over to the caller's list (or drops them).
void portal_authentication_take_errors(OAuthTokenRetriever::Result* result, zubsdk_lib::UniqueVectorPtr<const Error>* errors) {
  if (errors == nullptr) {
    return;
  }
  // Each pointer is set to null once it is in the caller's list. Otherwise result, which owns its
  // errors, would delete them a second time when it goes out of scope.
  for (const Error*& error : result->errors) {
    errors->push_back(error);
    error = nullptr;
  }
}

// The value of key in the query of url (the last occurrence), as it stands.
// Reading stops at the end or at a part without "=".
std::string query_value(const std::string& url, const std::string& key) {
  std::string value;
  size_t position = url.find('?');
  if (position == std::string::npos) {
    return value;
  }
  ++position;
  while (position <= url.size()) {
    size_t end = url.find('&', position);
    if (end == std::string::npos) {
      end = url.size();
    }
    const std::string part = url.substr(position, end - position);
    const size_t equals = part.find('=');
    if (equals == std::string::npos) {
      break;
    }
    if (part.compare(0, equals, key) == 0 && equals == key.size()) {
      value = part.substr(equals + 1);
    }
    position = end + 1;
  }
  return value;
}

}  // namespace

PortalAuthentication::PortalAuthentication(const char* account_guid, const char* client_id,
                                           const char* client_secret)
    : _account_guid(authentication_text_or_empty(account_guid)),
      _client_id(authentication_text_or_empty(client_id)),
      _client_secret(authentication_text_or_empty(client_secret)) {}

PortalAuthentication::~PortalAuthentication() = default;

// The text lives in _login_url, so the returned pointer outlasts the lock but not the next call,
// which rewrites it.
const char* PortalAuthentication::get_login_url(const char* app_id, const char* device_id, const char* device_name,
                                                const char* redirect_uri) {
  std::lock_guard<std::mutex> lock(_mutex);
  if (_client_id.empty() || app_id == nullptr || device_id == nullptr || device_name == nullptr) {
    _login_url.clear();
    return _login_url.c_str();
  }
  // Replacing _state makes every earlier login URL stale: its redirect then fails with
  // RETURN_CODE_STATE_MISMATCH.
  _state = generate_random_id(OAUTH_STATE_LENGTH);
  // A failed store is only logged, because _state in memory is enough to finish the login in this
  // process; the stored copy is needed when the redirect arrives after a restart.
  if (!_token_storage.store_oauth_state(_client_id.c_str(), _account_guid.c_str(), _state)) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
             << "PortalAuthentication: Unable to persist latest oauth state" << log::endl;
  }
  using zubsdk_lib::URLEncoder;
  const std::string base = std::string(Sdk::get_remote_api_url()) + "/oauth2/auth";
  // Encoding each value keeps its separators from splitting the query: a device name "A&B" is sent
  // as "A%26B" and stays one parameter.
  _login_url = base + "?response_type=code" + "&clientid=" + URLEncoder::url_encode(_client_id) +
               "&appid=" + URLEncoder::url_encode(app_id) + "&deviceid=" + URLEncoder::url_encode(device_id) +
               "&devicename=" + URLEncoder::url_encode(device_name) + "&state=" + URLEncoder::url_encode(_state) +
               "&redirect_uri=" + URLEncoder::url_encode(authentication_text_or_empty(redirect_uri));
  // The query carries the state and the device id: only the address is logged.
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK << "PortalAuthentication: login url: " << base
           << log::endl;
  return _login_url.c_str();
}

ReturnCode PortalAuthentication::set_authorization_url(const char* url,
                                                       zubsdk_lib::UniqueVectorPtr<const Error>* errors) {
  std::lock_guard<std::mutex> lock(_mutex);
  const std::string text = authentication_text_or_empty(url);
  const std::string code = query_value(text, "code");
  const std::string state = query_value(text, "state");
  // An empty state has to be refused before the comparison below, since _state is itself "" while
  // no login URL has been made and would match it.
  if (code.empty() || state.empty()) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  // Storage is asked only when this object has made no URL, so a state held in memory takes
  // precedence over the stored one.
  if (_state.empty()) {
    _token_storage.retrieve_oauth_state(_client_id.c_str(), _account_guid.c_str(), &_state);
  }
  if (state != _state) {
    return RETURN_CODE_STATE_MISMATCH;
  }
  OAuthTokenRetriever::Result result =
      OAuthTokenRetriever::retrieve(_client_id.c_str(), _client_secret.c_str(), code.c_str(), &_token_pair);
  store_token_pair_locked();
  if (result.code != RETURN_CODE_SUCCESS) {
    portal_authentication_take_errors(&result, errors);
    return RETURN_CODE_AUTHORIZATION_FAILED;
  }
  // The mark may still be set from an earlier expiry or logout; left in place, it would make the
  // next authenticate refresh the new pair at once.
  _token_invalid = false;
  return RETURN_CODE_SUCCESS;
}

// Makes no network call unless the access token is marked invalid. After a restart the mark is
// clear, so a loaded pair is accepted as it is, and an access token that has expired meanwhile is
// noticed only when the portal's answer reaches handle_errors.
ReturnCode PortalAuthentication::authenticate(zubsdk_lib::UniqueVectorPtr<const Error>* errors) {
  std::lock_guard<std::mutex> lock(_mutex);
  if (!_token_pair.has_refresh_token()) {
    if (!_token_storage.retrieve_token_pair(_client_id.c_str(), _account_guid.c_str(), &_token_pair)) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK
               << "RemoteBridgeConnection: connect_synchronous: could not retrieve tokenpair from persistent storage"
               << log::endl;
    }
    // Asked again because the load may have failed or brought a pair without a refresh token.
    if (!_token_pair.has_refresh_token()) {
      return RETURN_CODE_LOGIN_REQUIRED;
    }
  }
  if (_token_invalid) {
    OAuthTokenRetriever::Result result =
        OAuthTokenRetriever::refresh(_client_id.c_str(), _client_secret.c_str(), &_token_pair);
    // On failure the mark stays set and the pair is unchanged, so the next authenticate tries the
    // refresh again.
    if (result.code != RETURN_CODE_SUCCESS) {
      portal_authentication_take_errors(&result, errors);
      return RETURN_CODE_AUTHORIZATION_FAILED;
    }
    _token_invalid = false;
    store_token_pair_locked();
  }
  return RETURN_CODE_SUCCESS;
}

void PortalAuthentication::set_access_tokens(const OAuthTokenPair& pair) {
  std::lock_guard<std::mutex> lock(_mutex);
  _token_pair = pair;
  // A pair with only a refresh token is therefore usable: the next authenticate exchanges it for a
  // full one.
  _token_invalid = !_token_pair.has_access_token();
  store_token_pair_locked();
}

std::string PortalAuthentication::get_access_token() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _token_pair.get_access_token();
}

OAuthTokenPair PortalAuthentication::get_token_pair() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _token_pair;
}

ReturnCode PortalAuthentication::invalidate_authorization() {
  std::lock_guard<std::mutex> lock(_mutex);
  return invalidate_authorization_locked();
}

// The pair in memory is emptied first, so the logout takes effect here whatever the storage
// reports.
ReturnCode PortalAuthentication::invalidate_authorization_locked() {
  _token_pair = OAuthTokenPair();
  _token_invalid = true;
  return _token_storage.remove_token_pair(_client_id.c_str(), _account_guid.c_str()) ? RETURN_CODE_SUCCESS
                                                                                     : RETURN_CODE_DOES_NOT_EXIST;
}

ReturnCode PortalAuthentication::handle_errors(const zubsdk_lib::Vector<const Error*>& errors) {
  std::lock_guard<std::mutex> lock(_mutex);
  ReturnCode code = RETURN_CODE_SUCCESS;
  for (const Error* error : errors) {
    const auto* portal_error = dynamic_cast<const PortalConnectionError*>(error);
    if (portal_error == nullptr) {
      // Transport and plain HTTP errors say nothing about the tokens, so they leave both the pair
      // and the code as they were.
      continue;
    }
    switch (portal_error->get_error()) {
      case PortalConnectionError::PORTAL_ERROR_INVALID_REFRESH_TOKEN:
        _token_pair.set_refresh_token("");
        _refresh_attempted = false;
        code = RETURN_CODE_LOGIN_REQUIRED;
        break;
      case PortalConnectionError::PORTAL_ERROR_RATE_LIMIT_QUOTA_VIOLATION:
        code = RETURN_CODE_RATE_LIMIT_QUOTA_VIOLATION;
        break;
      case PortalConnectionError::PORTAL_ERROR_INVALID_ACCESS_TOKEN:
      case PortalConnectionError::PORTAL_ERROR_ACCESS_TOKEN_INVALID:
      case PortalConnectionError::PORTAL_ERROR_ACCESS_TOKEN_EXPIRED:
        _token_invalid = true;
        log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK
                 << "RemoteBridgeConnection::handle_errors: token expired" << log::endl;
        // Without a refresh token the code keeps its value, RETURN_CODE_SUCCESS for a single
        // error, so PortalConnection delivers the error instead of sending the request again.
        if (_token_pair.has_refresh_token() && !_refresh_attempted) {
          _refresh_attempted = true;
          log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK
                   << "RemoteBridgeConnection::handle_errors: trying to refresh" << log::endl;
          OAuthTokenRetriever::Result result =
              OAuthTokenRetriever::refresh(_client_id.c_str(), _client_secret.c_str(), &_token_pair);
          _refresh_attempted = false;
          // The refresh has already replaced _token_pair, so get_access_token gives the new token
          // as soon as the lock is released. The code returned here is what makes PortalConnection
          // resend. On failure _token_invalid stays set.
          if (result.code == RETURN_CODE_SUCCESS) {
            _token_invalid = false;
            store_token_pair_locked();
            code = RETURN_CODE_ACCESS_TOKEN_REFRESH_ATTEMPTED;
          } else {
            code = RETURN_CODE_LOGIN_REQUIRED;
          }
        }
        break;
      case PortalConnectionError::PORTAL_ERROR_TOKEN_BRIDGE_MISMATCH:
        code = RETURN_CODE_ACCESS_TOKEN_BRIDGE_MISMATCH;
        break;
      case PortalConnectionError::PORTAL_ERROR_TOKEN_UNKNOWN:
        _token_pair.set_refresh_token("");
        _refresh_attempted = false;
        code = RETURN_CODE_TOKEN_UNKNOWN;
        break;
      case PortalConnectionError::PORTAL_ERROR_BRIDGE_MESSAGE_LOST:
        code = RETURN_CODE_BRIDGE_MESSAGE_LOST;
        break;
      case PortalConnectionError::PORTAL_ERROR_GATEWAY_TIMEOUT:
        code = RETURN_CODE_GATEWAY_TIMEOUT;
        break;
      default:
        break;
    }
  }
  // The public invalidate_authorization would lock _mutex a second time and block this thread
  // forever, hence the _locked form.
  if (code == RETURN_CODE_TOKEN_UNKNOWN) {
    // Under the same hold: a pair set in between must not be wiped.
    invalidate_authorization_locked();
  }
  return code;
}

void PortalAuthentication::store_token_pair() {
  std::lock_guard<std::mutex> lock(_mutex);
  store_token_pair_locked();
}

// Needs _mutex held, since it reads the pair. A failed store does not fail the caller: the pair in
// memory goes on working, and only a later process would miss it.
void PortalAuthentication::store_token_pair_locked() {
  if (!_token_storage.store_token_pair(_client_id.c_str(), _account_guid.c_str(), _token_pair)) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
             << "PortalAuthentication: Unable to persist OAuth tokens" << log::endl;
  }
}

}  // namespace zubsdk
