// The C++ side of YQDBridgeDiscoveryReturnCodeWrapper.h: what only the
// binding and its tests use.
#pragma once

#import "wrappers/objc/discovery/YQDBridgeDiscoveryReturnCodeWrapper.h"

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryReturnCode.h"

@interface YQDBridgeDiscoveryReturnCodeWrapper ()
// Answers code as it is.
+ (int)wrap:(zubsdk::BridgeDiscoveryReturnCode)code;
@end
