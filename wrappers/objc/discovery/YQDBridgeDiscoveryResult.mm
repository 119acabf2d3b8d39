#import "wrappers/objc/discovery/YQDBridgeDiscoveryResult+Private.h"

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"

@implementation YQDBridgeDiscoveryResult

static std::shared_ptr<zubsdk::BridgeDiscoveryResult>* yqd_result_box(YQDBridgeDiscoveryResult* result) {
  return static_cast<std::shared_ptr<zubsdk::BridgeDiscoveryResult>*>(result->_cppBridgeDiscoveryResult);
}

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
  delete yqd_result_box(self);
  [super dealloc];
}

// A wrapper made with a bare init has no box: it holds no result.
- (std::shared_ptr<zubsdk::BridgeDiscoveryResult>)cppBridgeDiscoveryResult {
  std::shared_ptr<zubsdk::BridgeDiscoveryResult>* box = yqd_result_box(self);
  return box == nullptr ? nullptr : *box;
}

- (void)setCppBridgeDiscoveryResult:(std::shared_ptr<zubsdk::BridgeDiscoveryResult>)result {
  std::shared_ptr<zubsdk::BridgeDiscoveryResult>* box = yqd_result_box(self);
  if (box == nullptr) {
    _cppBridgeDiscoveryResult = new std::shared_ptr<zubsdk::BridgeDiscoveryResult>(std::move(result));
  } else {
    *box = std::move(result);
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
