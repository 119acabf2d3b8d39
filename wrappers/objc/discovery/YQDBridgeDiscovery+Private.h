// The C++ side of YQDBridgeDiscovery.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/discovery/YQDBridgeDiscovery.h"

#include <memory>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryCallbackLambda.h"

namespace zubsdk {
class BridgeDiscovery;
}  // namespace zubsdk

@interface YQDBridgeDiscovery ()
- (std::shared_ptr<zubsdk::BridgeDiscovery>)cppBridgeDiscovery;
- (void)setCppBridgeDiscovery:(std::shared_ptr<zubsdk::BridgeDiscovery>)discovery;
// The callback of the latest search (empty before the first).
- (std::shared_ptr<zubsdk::BridgeDiscoveryCallbackLambda>)cppBridgeDiscoveryCallback;
- (void)setCppBridgeDiscoveryCallback:(std::shared_ptr<zubsdk::BridgeDiscoveryCallbackLambda>)callback;
@end
