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

// Shares bridge (may be empty), held through a pointer that also keeps the
// search adapters (see SearchAdapters.h): bridge itself when it already
// does, as a child's or the cache's owner of an earlier wrapper does.
- (id)initWithCppBridge:(std::shared_ptr<zubsdk::IBridge>)bridge;
// The wrapped core bridge (shares ownership); empty without one.
- (std::shared_ptr<zubsdk::IBridge>)cppBridge;

// The adapter this wrapper's searches report to (null without a core
// bridge); borrowed, valid while the core bridge's pointer is held (see
// SearchAdapters.h).
@property(nonatomic) zubsdk_ios::FoundDevicesCallback* cppFoundDevicesCallback;
@end
