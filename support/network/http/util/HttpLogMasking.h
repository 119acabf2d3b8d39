// What of an HTTP exchange may be written to the log. Bridge URLs carry the
// user name, which is the bridge's access credential, as the path segment
// after "/api/" (local) or after the bridge id of "/bridges/<id>/" (remote,
// through the portal); token calls carry secrets in their bodies.
#pragma once

#include <string>

#include "support/network/http/HttpRequestSecurityLevel.h"

namespace zubsdk_lib {

// The URL or path with its user-name segments replaced by "***": the segment
// after "/api/" (local form) and the segment after "/bridges/<bridge id>/"
// (remote form), both found in any case of their letters ("/API/abc" gives
// "/API/***"). "http://h/api/abc/lights" gives "http://h/api/***/lights",
// "https://p/v2/bridges/ID/abc/lights" gives "https://p/v2/bridges/ID/***/lights".
std::string mask_url_for_log(const std::string& url);

// The URL as it may be logged: mask_url_for_log, and at the high level the
// query replaced by a placeholder as well, since token calls carry their
// authorization code there.
std::string url_for_log(const std::string& url, HttpRequestSecurityLevel security_level);

// The body as it may be logged: a placeholder at the high level. At the
// normal level a JSON body is copied with the user names a bridge answer
// carries shown as "***" (the keys of "whitelist", the string values of
// "owner" and "username", and "/api/<user>" inside any string); any other
// body gets the treatment of mask_url_for_log. Costs a pass over the body:
// call it only for a line that is written.
std::string body_for_log(const std::string& body, HttpRequestSecurityLevel security_level);

}  // namespace zubsdk_lib
