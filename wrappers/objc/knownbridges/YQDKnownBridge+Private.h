// The C++ side of YQDKnownBridge.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/knownbridges/YQDKnownBridge.h"

#include "src/knownbridges/KnownBridge.h"
#include "support/std/Vector.h"

@interface YQDKnownBridge ()
- (instancetype)initWithCppKnownBridge:(zubsdk::KnownBridge)knownBridge;

// One new YQDKnownBridge per element, in order; empty for an empty vector.
+ (NSMutableArray*)wrapKnownBridgesVector:(zubsdk_lib::Vector<zubsdk::KnownBridge>)knownBridges;
@end
