/*
 * Keeps both tokens as owned strings, with the constructor and setters sharing one null rule.
 */
#include "src/connection/portalconnection/OAuthTokenPair.h"

namespace zubsdk {

namespace {

// Building a std::string from null is undefined, so null becomes "", which has_access_token and
// has_refresh_token report as absent.
std::string text_or_empty(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

}  // namespace

OAuthTokenPair::OAuthTokenPair(const char* access_token, const char* refresh_token)
    : _access_token(text_or_empty(access_token)), _refresh_token(text_or_empty(refresh_token)) {}

void OAuthTokenPair::set_access_token(const char* access_token) { _access_token = text_or_empty(access_token); }

void OAuthTokenPair::set_refresh_token(const char* refresh_token) { _refresh_token = text_or_empty(refresh_token); }

}  // namespace zubsdk
