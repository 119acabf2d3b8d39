// RequestCallbackDispatcher answers a raw request that was refused before it
// was sent (null path, body or file) in the shape of an answered one: one
// HttpError with code 0 and the reason, and an empty response.
//
// Threads: any; the callback runs on the calling thread before dispatch
// returns.
#pragma once

#include "src/connection/IRequestCallback.h"

namespace zubsdk {

class RequestCallbackDispatcher {
 public:
  RequestCallbackDispatcher() = delete;

  // Calls callback (borrowed) with an HttpError (0, message, or "Unknown
  // error!" for null) and a response of status 0, empty body, no headers.
  // Does nothing for a null callback.
  static void dispatch(IRequestCallback* callback, const char* message);
};

}  // namespace zubsdk
