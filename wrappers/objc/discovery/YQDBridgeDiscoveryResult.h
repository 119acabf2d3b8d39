// One bridge a discovery found: owns its core result.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"

@interface YQDBridgeDiscoveryResult : YQDObject {
  // std::shared_ptr<zubsdk::BridgeDiscoveryResult>*, an owned box; null after
  // a bare init.
  void* _cppBridgeDiscoveryResult;
}

@property(nonatomic, readonly) NSString* ipAddress;  // nil when absent
@property(nonatomic, readonly) NSString* uniqueId;   // nil when absent

// YQDObject's keys, then "ipAddress", "uniqueId".
- (NSMutableArray*)propertiesForDescription;

@end
