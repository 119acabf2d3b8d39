/*
 * Builds the error list and an empty response on the spot and hands them to the callback; the
 * response ends with this call.
 */
#include "src/connection/RequestCallbackDispatcher.h"

#include "src/domain/object/error/HttpError.h"
#include "support/network/http/HttpResponse.h"

namespace zubsdk {

void RequestCallbackDispatcher::dispatch(IRequestCallback* callback, const char* message) {
  if (callback == nullptr) {
    return;
  }
  zubsdk_lib::UniqueVectorPtr<const Error> errors;
  errors.push_back(new HttpError(0, message == nullptr ? "Unknown error!" : message));
  const zubsdk_lib::HttpResponse response;
  (*callback)(std::move(errors), response);
}

}  // namespace zubsdk
