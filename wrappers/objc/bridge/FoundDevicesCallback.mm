#import "wrappers/objc/bridge/FoundDevicesCallback.h"

#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/core/YQDError+Private.h"
#import "wrappers/objc/device/YQDDevice+Private.h"
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace zubsdk_ios {
namespace {

NSMutableArray* wrap_found_error_copies(const zubsdk_lib::UniqueVectorPtr<zubsdk::Error>& errors) {
  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> copies;
  for (const zubsdk::Error* error : errors) {
    if (error != nullptr) {
      copies.push_back(error->clone());
    }
  }
  return [YQDError wrapErrorVector:copies];
}

}  // namespace

FoundDevicesCallback::FoundDevicesCallback(YQDBridge* bridge) : _bridge(bridge) {
  count_adapter_created();
}

FoundDevicesCallback::~FoundDevicesCallback() {
  _observer = nil;
  _bridge = nil;
  count_adapter_destroyed();
}

void FoundDevicesCallback::set_observer(id<YQDFindNewDevicesCallback> observer) {
  _observer = observer;
}

bool FoundDevicesCallback::take_over(YQDBridge* bridge) {
  id observer = nil;
  YQDBridge* owner = nil;
  load(&observer, &owner);
  const bool gone = owner == nil;
  [observer release];
  [owner release];
  if (gone) {
    _observer = nil;
    _bridge = bridge;
  }
  return gone;
}

void FoundDevicesCallback::load(id* observer, YQDBridge** bridge) {
  @autoreleasepool {
    // Our own references, none left in a pool of this thread.
    *observer = [_observer retain];
    *bridge = [_bridge retain];
  }
}

void FoundDevicesCallback::on_devices_found(zubsdk::IBridge* /*bridge*/,
                                            const zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice>& devices,
                                            const zubsdk_lib::UniqueVectorPtr<zubsdk::Error>& errors) {
  NSArray* device_wrappers = nil;
  NSMutableArray* error_wrappers = nil;
  @autoreleasepool {
    device_wrappers = [[YQDDevice wrapDeviceCollectionWithUniqueVectorPtr:devices withParent:nil] retain];
    error_wrappers = [wrap_found_error_copies(errors) retain];
  }
  id observer = nil;
  YQDBridge* owner = nil;
  load(&observer, &owner);
  post_to_main([observer, owner, device_wrappers, error_wrappers] {
    @autoreleasepool {
      if (owner != nil) {
        [observer bridge:owner didFindDevices:device_wrappers errors:error_wrappers];
      }
      [device_wrappers release];
      [error_wrappers release];
      [observer release];
      [owner release];
    }
  });
}

void FoundDevicesCallback::on_device_search_finished(zubsdk::IBridge* /*bridge*/,
                                                     const zubsdk_lib::UniqueVectorPtr<zubsdk::Error>& errors) {
  NSMutableArray* error_wrappers = nil;
  @autoreleasepool {
    error_wrappers = [wrap_found_error_copies(errors) retain];
  }
  id observer = nil;
  YQDBridge* owner = nil;
  load(&observer, &owner);
  post_to_main([observer, owner, error_wrappers] {
    @autoreleasepool {
      if (owner != nil) {
        [observer bridge:owner didFinishSearch:error_wrappers];
      }
      [error_wrappers release];
      [observer release];
      [owner release];
    }
  });
}

}  // namespace zubsdk_ios
