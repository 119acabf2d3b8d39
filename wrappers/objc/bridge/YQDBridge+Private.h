// The C++ side of YQDBridge.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/bridge/YQDBridge.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"
#import "wrappers/objc/core/YQDDomainObject+Private.h"
#import "wrappers/objc/device/YQDDevice+Private.h"

#include <memory>

#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/types/File.h"

namespace zubsdk_ios {
class FoundDevicesCallback;
}  // namespace zubsdk_ios

@interface YQDBridge ()
// The wrapper of core (one per core bridge, see YQDBridge.h); nil for null.
// Call from the application's threads only, never from a callback.
+ (YQDBridge*)wrapBridge:(zubsdk::IBridge*)bridge;
// A record pointing at data's bytes (kept alive until the current
// autorelease pool drains); nil gives no bytes and length 0.
+ (std::unique_ptr<zubsdk::File>)unwrapData:(NSData*)data;

- (id)initWithCppBridge:(std::shared_ptr<zubsdk::IBridge>)bridge;
// The wrapped core bridge (shares ownership); empty without one.
- (std::shared_ptr<zubsdk::IBridge>)cppBridge;

@property(nonatomic) zubsdk_ios::FoundDevicesCallback* cppFoundDevicesCallback;
@end
