#import "wrappers/objc/discovery/YQDBridgeDiscoveryResult.h"

#import "wrappers/objc/core/YQDClipTypesWrapper.h"

@implementation YQDBridgeDiscoveryResult

- (instancetype)initWithCppBridgeDiscoveryResult:(std::shared_ptr<zubsdk::BridgeDiscoveryResult>)result {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _cppBridgeDiscoveryResult = new std::shared_ptr<zubsdk::BridgeDiscoveryResult>(std::move(result));
  return self;
}

+ (instancetype)wrapBridgeDiscoveryResult:(zubsdk::BridgeDiscoveryResult*)result {
  if (result == nullptr) {
    return nil;
  }
  std::shared_ptr<zubsdk::BridgeDiscoveryResult> owned(result);
  return [[[YQDBridgeDiscoveryResult alloc] initWithCppBridgeDiscoveryResult:owned] autorelease];
}

- (void)dealloc {
  delete _cppBridgeDiscoveryResult;
  [super dealloc];
}

// A wrapper made with a bare init has no box: it holds no result.
- (std::shared_ptr<zubsdk::BridgeDiscoveryResult>)cppBridgeDiscoveryResult {
  return _cppBridgeDiscoveryResult == nullptr ? nullptr : *_cppBridgeDiscoveryResult;
}

- (void)setCppBridgeDiscoveryResult:(std::shared_ptr<zubsdk::BridgeDiscoveryResult>)result {
  if (_cppBridgeDiscoveryResult == nullptr) {
    _cppBridgeDiscoveryResult = new std::shared_ptr<zubsdk::BridgeDiscoveryResult>(std::move(result));
  } else {
    *_cppBridgeDiscoveryResult = std::move(result);
  }
}

- (NSString*)ipAddress {
  const std::shared_ptr<zubsdk::BridgeDiscoveryResult> result = [self cppBridgeDiscoveryResult];
  return result ? [YQDClipTypesWrapper wrapString:result->get_ip()] : nil;
}

- (NSString*)uniqueId {
  const std::shared_ptr<zubsdk::BridgeDiscoveryResult> result = [self cppBridgeDiscoveryResult];
  return result ? [YQDClipTypesWrapper wrapString:result->get_unique_id()] : nil;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"ipAddress"];
  [keys addObject:@"uniqueId"];
  return keys;
}

@end
