// OAuthTokenRetriever makes the portal's two token calls: exchanging an
// authorization code for a token pair (retrieve) and obtaining a new pair
// with the refresh token (refresh). Both are authenticated with HTTP Digest
// (client id as user name, client secret as password) after a first request
// that only fetches the digest challenge; the response is computed by
// DigestFunction's process-wide function.
//
// Both requests of a call carry secrets (the code in the URL, the refresh
// token in the body, the digest of the secret), so they are sent at the
// higher security level: the HTTP monitor never sees them and the log shows
// neither their query nor their bodies. Tokens, codes and the client secret
// are never logged here either. Both requests use the SDK proxy when set.
//
// Threads: any. A call blocks its caller twice (challenge, token answer) and
// at most about the time-outs of its two requests each; the answers arrive on
// transport threads. No state besides the process-wide time-outs.
#pragma once

#include <string>

#include "src/connection/portalconnection/OAuthTokenPair.h"
#include "src/domain/object/error/Error.h"
#include "src/domain/types/ReturnCode.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

class OAuthTokenRetriever {
 public:
  static constexpr int CONNECT_TIMEOUT = 4;   // seconds
  static constexpr int RECEIVE_TIMEOUT = 8;   // seconds
  static constexpr int REQUEST_TIMEOUT = 30;  // seconds
  static constexpr const char* TOKEN_REQUEST_URL_PATH = "/oauth2/token?grant_type=authorization_code&code=";
  static constexpr const char* REFRESH_REQUEST_URL_PATH = "/oauth2/refresh?grant_type=refresh_token";
  static constexpr const char* HTTP_REQUEST_METHOD_POST = "POST";
  static constexpr const char* HEADER_DIGEST_FIELD_WWW_AUTHENTICATE = "WWW-Authenticate";
  static constexpr const char* HEADER_DIGEST_PARAMETER_REALM = "realm=\"";
  static constexpr const char* HEADER_DIGEST_PARAMETER_NONCE = "nonce=\"";

  // The time-outs of both requests of a token call, in seconds.
  struct Timeouts {
    int connect_seconds = CONNECT_TIMEOUT;
    int receive_seconds = RECEIVE_TIMEOUT;
    int request_seconds = REQUEST_TIMEOUT;
  };

  // The outcome of a token call. code is RETURN_CODE_SUCCESS (0),
  // RETURN_CODE_ERROR (transport failure, no answer in time, or an HTTP
  // status of 400 or more, with one error in errors), RETURN_CODE_RESPONSE_CORRUPT
  // (the answer is not JSON) or RETURN_CODE_INTERNAL (a token is missing from
  // the answer). The receiver owns the errors.
  struct Result {
    ReturnCode code = RETURN_CODE_SUCCESS;
    zubsdk_lib::UniqueVectorPtr<const Error> errors;
  };

  OAuthTokenRetriever() = delete;

  // Replaces the time-outs of every later token call, process-wide; values
  // below 1 become 1. Meant for tests and embedding code tuning a slow link.
  static void set_timeouts(const Timeouts& timeouts);
  static Timeouts get_timeouts();

  // Exchanges code for a pair: POST to the remote API URL +
  // TOKEN_REQUEST_URL_PATH + the code, with an empty body. The code is
  // appended percent-encoded, existing %XX escapes kept (a code of letters,
  // digits, "-._~" and escapes reaches the portal unchanged). On success the
  // pair holds the new tokens; otherwise it is unchanged. Null texts count
  // as "" and a null pair receives nothing.
  static Result retrieve(const char* client_id, const char* client_secret, const char* code, OAuthTokenPair* pair);

  // Obtains a new pair with the pair's refresh token: POST to the remote API
  // URL + REFRESH_REQUEST_URL_PATH with the body "refresh_token=" and the
  // URL-encoded token. The pair changes only on success.
  static Result refresh(const char* client_id, const char* client_secret, OAuthTokenPair* pair);

  // The path of a URL, the digest uri of a token call: from the third "/"
  // (after scheme and host; or from the start when the text has no ":" and
  // begins with "/") up to the first "?". A text without such a "/" is
  // answered whole; null and "" give "".
  // "https://h/oauth2/token?x=y" gives "/oauth2/token", "/x?y" gives "/x",
  // "relative/a/b" gives "relative/a/b".
  static std::string get_relative_path_uri_form_url(const char* url);

 private:
  static Result common(const std::string& client_id, const std::string& client_secret, const std::string& url,
                       const std::string& body, OAuthTokenPair* pair);
};

}  // namespace zubsdk
