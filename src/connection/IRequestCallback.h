// IRequestCallback receives the outcome of one raw request of a bridge
// connection (do_get, do_put, do_post, do_delete): the errors of the HTTP
// layer, as an owning list (empty for success and for a canceled request),
// and the response, borrowed for the call. Called exactly once per request:
// on the caller's thread for a request refused before it was sent, otherwise
// on a callback thread of the connection's request executor.
#pragma once

#include "src/domain/object/error/Error.h"
#include "support/network/http/IHttpResponse.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

class IRequestCallback {
 public:
  virtual ~IRequestCallback() = default;

  virtual void operator()(zubsdk_lib::UniqueVectorPtr<const Error> errors,
                          const zubsdk_lib::IHttpResponse& response) = 0;
};

}  // namespace zubsdk
