// The C++ side of YQDBridgeState.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/bridge/YQDBridgeState.h"
#import "wrappers/objc/device/YQDDevice+Private.h"

#include <memory>

#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk_ios {
class BridgeStateUpdatedCallbackObserver;
}  // namespace zubsdk_ios

@interface YQDBridgeState ()
- (id)initWithCppBridgeState:(std::shared_ptr<zubsdk::IBridgeState>)state withParent:(YQDDomainObject*)parent;
// Empty when the wrapper holds no bridge state.
- (std::shared_ptr<zubsdk::IBridgeState>)cppBridgeState;
// The adapters this wrapper made and still holds, in the order they were
// added (owned by the wrapper; read-only use).
- (const zubsdk_lib::UniqueVectorPtr<zubsdk_ios::BridgeStateUpdatedCallbackObserver>*)cppBridgeStateUpdatedCallbacks;
// nil for null; otherwise a state wrapper under the disposable rule.
+ (YQDBridgeState*)wrapBridgeState:(zubsdk::IBridgeState*)state
                        withParent:(YQDDomainObject*)parent
                        disposable:(BOOL)disposable;

// The bridge wrapper's end has begun: every adapter forgets it, and what the
// core reports from now on is dropped.
- (void)forgetBridgeWrapper;
@end
