// PortalAuthentication owns the OAuth state of one remote connection: the
// token pair, the login URL the application opens in a browser, the random
// state that ties the browser's redirect to that login, the exchange of the
// returned authorization code for tokens, the refresh of an expired access
// token, and the mapping of portal errors to return codes. The pair is kept
// in a TokenStorage (owned) under (client id, account GUID), so a later
// process reconnects without a new login.
//
// Life of the pair: logged out -> login URL made (state stored) -> authorized
// by set_authorization_url or set_access_tokens -> refreshed on demand;
// invalidate_authorization, an unknown token (kind 12) or an invalid refresh
// token (kind 3) lead back to logged out.
//
// Threads: any. One mutex guards every member and is held for the whole of
// each operation, token calls included: threads that handle expired-token
// errors at the same time refresh one after another, each with the pair the
// previous one left. Nothing calls out into application code.
#pragma once

#include <mutex>
#include <string>

#include "src/connection/portalconnection/OAuthTokenPair.h"
#include "src/connection/portalconnection/TokenStorage.h"
#include "src/domain/object/error/Error.h"
#include "src/domain/types/ReturnCode.h"
#include "support/std/UniqueVectorPtr.h"
#include "support/std/Vector.h"

namespace zubsdk {

class PortalAuthentication {
 public:
  // Copies the texts; null is stored as "".
  PortalAuthentication(const char* account_guid, const char* client_id, const char* client_secret);
  ~PortalAuthentication();
  PortalAuthentication(const PortalAuthentication&) = delete;
  PortalAuthentication& operator=(const PortalAuthentication&) = delete;

  // The URL the application opens for the user's login: the remote API URL +
  // "/oauth2/auth?response_type=code&clientid=...&appid=...&deviceid=...
  // &devicename=...&state=...&redirect_uri=...", every value percent-encoded.
  // A new 4-character state is made and stored for each URL. Without a
  // client id, or with a null app id, device id or device name, the URL is
  // "" and no state is made. The text is owned by this object and valid until
  // the next call. The log shows the URL without its query.
  const char* get_login_url(const char* app_id, const char* device_id, const char* device_name,
                            const char* redirect_uri);

  // Completes the login from the URL the browser was redirected to: its
  // query's "code" and "state" (the last of each counts; values taken as
  // they stand). RETURN_CODE_WRONG_PARAMETER when either is missing or
  // empty; RETURN_CODE_STATE_MISMATCH when the state is not the one
  // of the latest login URL (read back from storage after a restart);
  // RETURN_CODE_AUTHORIZATION_FAILED when the token call fails, its
  // errors added to errors (may be null); RETURN_CODE_SUCCESS otherwise.
  ReturnCode set_authorization_url(const char* url, zubsdk_lib::UniqueVectorPtr<const Error>* errors);

  // Makes sure a usable pair exists before remote requests: loads the stored
  // pair when no refresh token is held, and refreshes when the access token
  // is known to be invalid. RETURN_CODE_LOGIN_REQUIRED without any
  // refresh token; RETURN_CODE_AUTHORIZATION_FAILED when the refresh
  // fails (errors added to errors, may be null); else RETURN_CODE_SUCCESS.
  ReturnCode authenticate(zubsdk_lib::UniqueVectorPtr<const Error>* errors);

  // Takes the application's pair: copies both tokens, marks the access token
  // invalid when it is empty, and stores the pair.
  void set_access_tokens(const OAuthTokenPair& pair);

  // A copy of the access token.
  std::string get_access_token() const;
  // A copy of the pair (for an application that keeps its tokens itself).
  OAuthTokenPair get_token_pair() const;

  // Logs out: empties the pair, marks the access token invalid and removes
  // the stored pair. RETURN_CODE_SUCCESS, or RETURN_CODE_DOES_NOT_EXIST
  // when no pair was stored.
  ReturnCode invalidate_authorization();

  // Reacts to the portal errors of an answer (other errors are ignored), in
  // order; the code of a later error replaces an earlier one:
  //   3 invalid refresh token: refresh token emptied ->
  //     RETURN_CODE_LOGIN_REQUIRED
  //   7 rate-limit quota violation -> RETURN_CODE_RATE_LIMIT_QUOTA_VIOLATION
  //   8, 9, 10 invalid or expired access token: access token marked invalid;
  //     with a refresh token, and no refresh of this kind under way, the pair
  //     is refreshed at once -> RETURN_CODE_ACCESS_TOKEN_REFRESH_ATTEMPTED on
  //     success, RETURN_CODE_LOGIN_REQUIRED on failure
  //   11 token/bridge mismatch -> RETURN_CODE_ACCESS_TOKEN_BRIDGE_MISMATCH
  //   12 token unknown: logged out as invalidate_authorization does ->
  //     RETURN_CODE_TOKEN_UNKNOWN
  //   13 bridge message lost -> RETURN_CODE_BRIDGE_MESSAGE_LOST
  //   14 gateway time-out -> RETURN_CODE_GATEWAY_TIMEOUT
  // RETURN_CODE_SUCCESS when none of them applies.
  ReturnCode handle_errors(const zubsdk_lib::Vector<const Error*>& errors);

  // Stores the pair; a failure is logged.
  void store_token_pair();

 private:
  // The unlocked forms, called with _mutex held.
  ReturnCode invalidate_authorization_locked();
  void store_token_pair_locked();

  mutable std::mutex _mutex;  // guards every member below; held for each whole operation
  std::string _state;         // of the latest login URL; "" until one is made (or after a restart)
  OAuthTokenPair _token_pair;
  const std::string _account_guid;
  const std::string _client_id;
  const std::string _client_secret;
  std::string _login_url;
  bool _refresh_attempted = false;  // a refresh after an expired access token is under way
  bool _token_invalid = false;      // the access token must be refreshed before use
  TokenStorage _token_storage;
};

}  // namespace zubsdk
