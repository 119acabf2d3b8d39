// FoundDevicesDispatcher reports a device search that could not start (or
// could not go on) to the application's IFoundDevicesCallback, on the
// caller's thread, before the call returns. A null callback is ignored.
#pragma once

#include "src/devicesearch/IFoundDevicesCallback.h"
#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

class FoundDevicesDispatcher {
 public:
  FoundDevicesDispatcher() = delete;

  // on_device_search_finished(bridge, one SDKError of code and "Invalid
  // method call!").
  static void dispatch_finished(IFoundDevicesCallback* callback, const IBridge* bridge, ReturnCode code);
  // The same with text (null: an error without text) as the error's text.
  static void dispatch_finished(IFoundDevicesCallback* callback, const IBridge* bridge, ReturnCode code,
                                const char* text);
  // Unused forms, kept empty: they do nothing.
  static void dispatch_finished(IFoundDevicesCallback* callback, const zubsdk_lib::UniqueVectorPtr<Error>& errors);
  static void dispatch_progress(IFoundDevicesCallback* callback, const IBridge* bridge,
                                const zubsdk_lib::UniqueVectorPtr<IDevice>& devices,
                                const zubsdk_lib::UniqueVectorPtr<Error>& errors);
};

}  // namespace zubsdk
