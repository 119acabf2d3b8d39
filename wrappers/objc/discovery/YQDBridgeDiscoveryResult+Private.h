// The C++ side of YQDBridgeDiscoveryResult.h: what only the binding and its
// tests use.
#pragma once

#import "wrappers/objc/discovery/YQDBridgeDiscoveryResult.h"

#include <memory>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryResult.h"

@interface YQDBridgeDiscoveryResult ()
- (instancetype)initWithCppBridgeDiscoveryResult:(std::shared_ptr<zubsdk::BridgeDiscoveryResult>)result;
// nil for null; otherwise takes ownership of result (autoreleased wrapper).
+ (instancetype)wrapBridgeDiscoveryResult:(zubsdk::BridgeDiscoveryResult*)result;

- (std::shared_ptr<zubsdk::BridgeDiscoveryResult>)cppBridgeDiscoveryResult;
- (void)setCppBridgeDiscoveryResult:(std::shared_ptr<zubsdk::BridgeDiscoveryResult>)result;
@end
