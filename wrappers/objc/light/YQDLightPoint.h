// YQDLightPoint wraps one light: its state and configuration (the cached
// child wrappers of YQDDevice) and its light type. A light is read, changed
// and sent to its bridge through the operations of YQDDevice.
//
// orphanize (in both forms) makes the light own a private copy of its core
// light, and then re-points its cached state and configuration wrappers at
// the children of that copy, with the light as parent and root: edits made
// through light.lightState afterwards change the light's copy (which is what
// a group or scene then receives), never the object the light came from.
//
// Compound lights wrap as plain YQDLightPoint objects until the binding has
// their own classes. Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "wrappers/objc/device/YQDDevice.h"
#import "wrappers/objc/light/YQDLightConfiguration.h"
#import "wrappers/objc/light/YQDLightState.h"

#ifdef __cplusplus
#include <memory>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/types/clip/Array.h"
#endif

@class YQDLightInfo;

@interface YQDLightPoint : YQDDevice

// deviceInfo: the catalogue entry (nil until the binding has the light
// entry's class).
@property(nonatomic, readonly) YQDLightInfo* lightInfo;
@property(nonatomic, readonly) YQDLightState* lightState;
@property(nonatomic, readonly) YQDLightConfiguration* lightConfiguration;
// 0 for a light built without a state, else 1 to 5, fixed when the core light
// was built.
@property(nonatomic, readonly) int lightType;

// A new empty light, owned outright, no parent.
- (id)init;

// As setDeviceState:.
- (int)setLightState:(YQDLightState*)state;

#ifdef __cplusplus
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
#endif

@end
