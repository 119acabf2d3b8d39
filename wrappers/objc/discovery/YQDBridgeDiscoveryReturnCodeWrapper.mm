#import "wrappers/objc/discovery/YQDBridgeDiscoveryReturnCodeWrapper+Private.h"

@implementation YQDBridgeDiscoveryReturnCodeWrapper

+ (int)wrap:(zubsdk::BridgeDiscoveryReturnCode)code {
  return static_cast<int>(code);
}

@end
