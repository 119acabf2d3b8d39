// The C++ side of YQDBridgeBuilder.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/bridge/YQDBridgeBuilder.h"

#include "wrappers/objc/bridge/BridgeBuilder.h"

@interface YQDBridgeBuilder ()
// Owned by the builder.
@property(nonatomic) zubsdk::BridgeBuilder* cppBridgeBuilder;
@end
