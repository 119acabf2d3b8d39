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

- (std::shared_ptr<zubsdk::BridgeDiscoveryResult>)cppBridgeDiscoveryResult {
  return *_cppBridgeDiscoveryResult;
}

- (void)setCppBridgeDiscoveryResult:(std::shared_ptr<zubsdk::BridgeDiscoveryResult>)result {
  *_cppBridgeDiscoveryResult = std::move(result);
}

- (NSString*)ipAddress {
  const auto& result = *_cppBridgeDiscoveryResult;
  return result ? [YQDClipTypesWrapper wrapString:result->get_ip()] : nil;
}

- (NSString*)uniqueId {
  const auto& result = *_cppBridgeDiscoveryResult;
  return result ? [YQDClipTypesWrapper wrapString:result->get_unique_id()] : nil;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"ipAddress"];
  [keys addObject:@"uniqueId"];
  return keys;
}

@end
