// How much of an exchange may be shown outside the request. HIGH marks the
// exchanges that carry secrets (the portal's token calls): monitors see
// neither their request nor their response, and their bodies never reach
// the log.
#pragma once

namespace zubsdk_lib {

enum HttpRequestSecurityLevel {
  HTTP_REQUEST_SECURITY_LEVEL_NORMAL = 0,
  HTTP_REQUEST_SECURITY_LEVEL_HIGH = 1,
};

}  // namespace zubsdk_lib
