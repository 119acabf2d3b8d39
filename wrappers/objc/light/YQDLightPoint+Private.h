// The C++ side of YQDLightPoint.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/light/YQDLightPoint.h"
#import "wrappers/objc/device/YQDDevice+Private.h"
#import "wrappers/objc/light/YQDLightConfiguration+Private.h"
#import "wrappers/objc/light/YQDLightState+Private.h"

#include <memory>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/types/clip/Array.h"

@interface YQDLightPoint ()
- (id)initWithCppLightPoint:(std::shared_ptr<zubsdk::LightPoint>)light withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no light.
- (std::shared_ptr<zubsdk::LightPoint>)cppLightPoint;
// nil for null.
+ (YQDLightPoint*)wrapLightPoint:(zubsdk::LightPoint*)light
                      withParent:(YQDDomainObject*)parent
                      disposable:(BOOL)disposable;

// Wrappers of the array's lights themselves (no copies), in order, with
// parent and flag as given; null elements and elements without a wrapper are
// left out. nil for a null array.
+ (NSArray*)wrapLightArray:(const zubsdk::clip::Array<zubsdk::LightPoint>*)lights
                withParent:(YQDDomainObject*)parent
                disposable:(BOOL)disposable;

// A new array the caller owns holding copies of the lights of list, in order;
// what is not a light is left out. An array without lights (@[] included)
// stays marked as none. Null for nil.
+ (std::unique_ptr<zubsdk::clip::Array<zubsdk::LightPoint>>)unwrapLightArray:(NSArray*)list;
@end
