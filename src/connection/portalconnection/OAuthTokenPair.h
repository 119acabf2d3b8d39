// OAuthTokenPair holds one OAuth 2 token pair of the portal: the access token
// that authorizes portal requests and the refresh token that obtains the next
// pair. Both are secrets: never log them.
//
// A plain value; copy it freely. Not locked: PortalAuthentication guards its
// own pair with its mutex.
#pragma once

#include <string>

namespace zubsdk {

class OAuthTokenPair {
 public:
  // An empty pair.
  OAuthTokenPair() = default;
  // Copies both texts; null is stored as "".
  OAuthTokenPair(const char* access_token, const char* refresh_token);

  // The stored texts, valid until the pair changes or goes.
  const char* get_access_token() const { return _access_token.c_str(); }
  const char* get_refresh_token() const { return _refresh_token.c_str(); }

  bool has_access_token() const { return !_access_token.empty(); }
  bool has_refresh_token() const { return !_refresh_token.empty(); }

  // Copy the text; null is stored as "".
  void set_access_token(const char* access_token);
  void set_refresh_token(const char* refresh_token);

  bool operator==(const OAuthTokenPair& other) const {
    return _access_token == other._access_token && _refresh_token == other._refresh_token;
  }
  bool operator!=(const OAuthTokenPair& other) const { return !(*this == other); }

 private:
  std::string _access_token;
  std::string _refresh_token;
};

}  // namespace zubsdk
