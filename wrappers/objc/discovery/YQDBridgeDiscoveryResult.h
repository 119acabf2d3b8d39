// One bridge a discovery found: owns its core result.
#pragma once

#import <Foundation/Foundation.h>

#include <memory>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryResult.h"
#import "wrappers/objc/core/YQDObject.h"

@interface YQDBridgeDiscoveryResult : YQDObject {
  std::shared_ptr<zubsdk::BridgeDiscoveryResult>* _cppBridgeDiscoveryResult;  // owned box; null after a bare init
}

@property(nonatomic, readonly) NSString* ipAddress;  // nil when absent
@property(nonatomic, readonly) NSString* uniqueId;   // nil when absent

- (instancetype)initWithCppBridgeDiscoveryResult:(std::shared_ptr<zubsdk::BridgeDiscoveryResult>)result;
// nil for null; otherwise takes ownership of result (autoreleased wrapper).
+ (instancetype)wrapBridgeDiscoveryResult:(zubsdk::BridgeDiscoveryResult*)result;

- (std::shared_ptr<zubsdk::BridgeDiscoveryResult>)cppBridgeDiscoveryResult;
- (void)setCppBridgeDiscoveryResult:(std::shared_ptr<zubsdk::BridgeDiscoveryResult>)result;

// YQDObject's keys, then "ipAddress", "uniqueId".
- (NSMutableArray*)propertiesForDescription;

@end
