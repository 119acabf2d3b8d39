// The adapter a bridge wrapper hands the core for every device search of its
// bridge. The core calls it on its own threads; it converts the devices and
// errors there (deep copies), loads its two weak references once with
// retaining loads, and posts one block to the main queue that calls the
// observer only when the bridge wrapper was still alive. The block holds the
// references it loaded, and releases them on the main queue, so a bridge
// wrapper's last release never happens on a core thread.
//
// Kept with the core bridge, which may call it until its end: a search's end
// may still be on its way when the wrapper is gone (see SearchAdapters.h).
// Counted in live_adapters().
// Objective-C++ only.
#pragma once

#import <Foundation/Foundation.h>

#include "src/devicesearch/IFoundDevicesCallback.h"

@class YQDBridge;
@protocol YQDFindNewDevicesCallback;

namespace zubsdk_ios {

class FoundDevicesCallback : public zubsdk::IFoundDevicesCallback {
 public:
  // bridge: the owning wrapper, held weakly; no observer yet.
  explicit FoundDevicesCallback(YQDBridge* bridge);
  ~FoundDevicesCallback() override;
  FoundDevicesCallback(const FoundDevicesCallback&) = delete;
  FoundDevicesCallback& operator=(const FoundDevicesCallback&) = delete;

  // Replaces the observer (held weakly; nil clears it). Any thread.
  void set_observer(id<YQDFindNewDevicesCallback> observer);

  // When the wrapper is gone: serves bridge from now on, with no observer,
  // and answers true; otherwise changes nothing. An earlier search's report
  // still on its way reaches bridge's observer only when one is set before
  // the report is converted. Any thread; callers serialise.
  bool take_over(YQDBridge* bridge);

  void on_devices_found(zubsdk::IBridge* bridge, const zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice>& devices,
                        const zubsdk_lib::UniqueVectorPtr<zubsdk::Error>& errors) override;
  void on_device_search_finished(zubsdk::IBridge* bridge,
                                 const zubsdk_lib::UniqueVectorPtr<zubsdk::Error>& errors) override;

 private:
  // Retaining loads of both references; the caller releases what it got.
  void load(id* observer, YQDBridge** bridge);

  __weak id<YQDFindNewDevicesCallback> _observer = nil;
  __weak YQDBridge* _bridge = nil;
};

}  // namespace zubsdk_ios
