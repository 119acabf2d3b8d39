// The C++ side of YQDLightState.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/light/YQDLightState.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/device/YQDDevice+Private.h"

#include <memory>

#include "src/domain/object/device/light/LightState.h"

@interface YQDLightState ()
- (id)initWithCppLightState:(std::shared_ptr<zubsdk::LightState>)state withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no light state.
- (std::shared_ptr<zubsdk::LightState>)cppLightState;
// nil for null.
+ (YQDLightState*)wrapLightState:(zubsdk::LightState*)state
                      withParent:(YQDDomainObject*)parent
                      disposable:(BOOL)disposable;
@end
