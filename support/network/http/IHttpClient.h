// The HTTP transport. One client serves the whole process; HttpRequest is
// its only caller in the library.
//
// Contract every transport meets:
// - start_request copies what it needs from params (the caller may change or
//   destroy params afterwards; only the bytes of params.file stay borrowed
//   until the callback has run), starts the transfer and returns its handle
//   at once.
// - The callback is called exactly once per started transfer, on a thread of
//   the client, never inside start_request. The error and response passed to
//   it live only until it returns; a receiver that keeps the response clones
//   it. Callbacks of different transfers may run concurrently.
// - A header field whose name or value holds a CR or LF is never sent: the
//   transfer fails with HTTP_REQUEST_ERROR_OTHER, nothing of it sent, and
//   the value appears in no log line.
// - stop_request aborts the transfer if it is still running (its callback is
//   then called with HTTP_REQUEST_ERROR_CANCELED), returns only after the
//   callback has returned, and frees everything the handle stands for. Every
//   handle is given to stop_request exactly once, never from inside its own
//   callback.
#pragma once

#include <functional>

#include "support/network/http/HttpRequestError.h"
#include "support/network/http/HttpRequestParams.h"
#include "support/network/http/IHttpResponse.h"

namespace zubsdk_lib {

class IHttpClient {
 public:
  // Opaque to callers; only the client that returned it can interpret it.
  using Handle = void*;
  using Callback = std::function<void(const HttpRequestError& error, const IHttpResponse& response)>;

  virtual ~IHttpClient() = default;

  virtual Handle start_request(const HttpRequestParams& params, Callback callback) = 0;
  virtual void stop_request(Handle handle) = 0;
};

}  // namespace zubsdk_lib
