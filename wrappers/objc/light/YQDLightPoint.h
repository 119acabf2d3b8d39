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

#import "YQDDevice.h"
#import "YQDLightConfiguration.h"
#import "YQDLightState.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDLightInfo;

@interface YQDLightPoint : YQDDevice

// deviceInfo: the catalogue entry (nil until the binding has the light
// entry's class).
@property(nonatomic, readonly, nullable) YQDLightInfo* lightInfo;
@property(nonatomic, readonly, nullable) YQDLightState* lightState;
@property(nonatomic, readonly, nullable) YQDLightConfiguration* lightConfiguration;
// 0 for a light built without a state, else 1 to 5, fixed when the core light
// was built.
@property(nonatomic, readonly) int lightType;

// A new empty light, owned outright, no parent.
- (id)init;

// As setDeviceState:.
- (int)setLightState:(nullable YQDLightState*)state;
@end

NS_ASSUME_NONNULL_END
