// IFoundDevicesCallback is the application's listener of one device search
// (Bridge::find_new_devices): on_devices_found any number of times with the
// devices found so far, then on_device_search_finished once. A search that
// could not start is finished at once, on the caller's thread.
//
// The lists stay owned by the library and are deleted after the call
// returns: keep copies of what is needed. The bridge pointer is the bridge
// that searches (borrowed for the call). The callback object is borrowed: it
// must live until the search has finished, and the library never deletes it.
#pragma once

#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/error/Error.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

class IBridge;

class IFoundDevicesCallback {
 public:
  virtual ~IFoundDevicesCallback() = default;

  virtual void on_devices_found(IBridge* bridge, const zubsdk_lib::UniqueVectorPtr<IDevice>& devices,
                                const zubsdk_lib::UniqueVectorPtr<Error>& errors) = 0;
  virtual void on_device_search_finished(IBridge* bridge, const zubsdk_lib::UniqueVectorPtr<Error>& errors) = 0;

 protected:
  IFoundDevicesCallback() = default;
  IFoundDevicesCallback(const IFoundDevicesCallback&) = default;
  IFoundDevicesCallback& operator=(const IFoundDevicesCallback&) = default;
};

}  // namespace zubsdk
