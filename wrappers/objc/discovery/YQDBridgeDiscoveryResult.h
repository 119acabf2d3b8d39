// One bridge a discovery found: owns its core result.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDBridgeDiscoveryResult : YQDObject {
  // std::shared_ptr<zubsdk::BridgeDiscoveryResult>*, an owned box; null after
  // a bare init.
  void* _cppBridgeDiscoveryResult;
}

// Made by a discovery's report.
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;

@property(nonatomic, readonly, nullable) NSString* ipAddress;  // nil when absent
@property(nonatomic, readonly, nullable) NSString* uniqueId;   // nil when absent

// YQDObject's keys, then "ipAddress", "uniqueId".
- (NSMutableArray<NSString*>*)propertiesForDescription;
@end

NS_ASSUME_NONNULL_END
