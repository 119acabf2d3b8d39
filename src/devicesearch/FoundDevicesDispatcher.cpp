/*
 * Turns a return code and a text into a list holding one SDKError and passes it straight to the
 * callback; the form without a text forwards to the one that takes it, so both go through the same
 * null check.
 */
#include "src/devicesearch/FoundDevicesDispatcher.h"

#include "src/domain/object/error/SDKError.h"

namespace zubsdk {

namespace {

constexpr const char* INVALID_METHOD_CALL = "Invalid method call!";

}  // namespace

void FoundDevicesDispatcher::dispatch_finished(IFoundDevicesCallback* callback, const IBridge* bridge,
                                               ReturnCode code) {
  dispatch_finished(callback, bridge, code, INVALID_METHOD_CALL);
}

void FoundDevicesDispatcher::dispatch_finished(IFoundDevicesCallback* callback, const IBridge* bridge,
                                               ReturnCode code, const char* text) {
  if (callback == nullptr) {
    return;
  }
  // The list is local and owns the SDKError, so the error is freed when this function is left,
  // even if the callback throws; nothing has to be released by hand.
  zubsdk_lib::UniqueVectorPtr<Error> errors;
  errors.push_back(new SDKError(code, text));
  // The callback sees the bridge it asked; the interface passes it non-const.
  callback->on_device_search_finished(const_cast<IBridge*>(bridge), errors);
}

void FoundDevicesDispatcher::dispatch_finished(IFoundDevicesCallback* /*callback*/,
                                               const zubsdk_lib::UniqueVectorPtr<Error>& /*errors*/) {}

void FoundDevicesDispatcher::dispatch_progress(IFoundDevicesCallback* /*callback*/, const IBridge* /*bridge*/,
                                               const zubsdk_lib::UniqueVectorPtr<IDevice>& /*devices*/,
                                               const zubsdk_lib::UniqueVectorPtr<Error>& /*errors*/) {}

}  // namespace zubsdk
