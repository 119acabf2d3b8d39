// BridgesRetriever lists the bridges of the portal account: a GET of the
// bridges path ("/v2/bridges") on a portal connection, whose answer is an
// array (or object) of entries with an "id" member.
//
// Threads: retrieve blocks its caller (the remote connecting state's thread)
// until the answer has been handled, or until the request's own time-outs
// and retries can no longer explain the wait; never call it on a transport
// thread of the same portal connection.
#pragma once

#include <string>

#include "src/connection/portalconnection/PortalConnection.h"
#include "src/domain/types/ReturnCode.h"
#include "support/std/Vector.h"

namespace zubsdk {

class BridgesRetriever {
 public:
  static constexpr const char* ATTRIBUTE_ID = "id";

  BridgesRetriever() = delete;

  // Fills ids (may be null) with the "id" texts of the listing, in order;
  // entries without one are skipped. Answers:
  //   RETURN_CODE_SUCCESS with the ids (none for an empty listing or a JSON
  //     value that is neither array nor object);
  //   the portal code the authentication made of a failed answer
  //     (RETURN_CODE_LOGIN_REQUIRED, RETURN_CODE_ACCESS_TOKEN_BRIDGE_MISMATCH,
  //     RETURN_CODE_RATE_LIMIT_QUOTA_VIOLATION,
  //     RETURN_CODE_ACCESS_TOKEN_REFRESH_ATTEMPTED, RETURN_CODE_TOKEN_UNKNOWN,
  //     RETURN_CODE_BRIDGE_MESSAGE_LOST, RETURN_CODE_GATEWAY_TIMEOUT), with no
  //     ids;
  //   RETURN_CODE_CONNECTION_FAILED for a failed answer the portal
  //     does not explain (transport failure, other HTTP error);
  //   RETURN_CODE_RESPONSE_CORRUPT for a body that is not JSON;
  //   RETURN_CODE_REQUEST_TIMED_OUT when no answer came in time (the
  //     request is canceled);
  //   RETURN_CODE_NULL_PARAMETER for a null connection.
  static ReturnCode retrieve(PortalConnection* connection, zubsdk_lib::Vector<std::string>* ids);
};

}  // namespace zubsdk
