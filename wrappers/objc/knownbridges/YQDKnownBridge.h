// One bridge the library has been connected to, as a value: the values are
// copied from the core entry when the object is made and never change; later
// changes of the stored list do not reach it.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDKnownBridge : NSObject {
  NSString* _uniqueId;
  NSString* _ipAddress;
  NSString* _name;
  NSDate* _firstConnected;
  NSDate* _lastConnected;
}

// Made by YQDKnownBridges getAll.
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;

@property(nonatomic, strong, readonly, nullable) NSString* uniqueId;
@property(nonatomic, strong, readonly, nullable) NSString* ipAddress;
@property(nonatomic, strong, readonly, nullable) NSString* name;
// The stored milliseconds since 1970, divided by 1000.0.
@property(nonatomic, strong, readonly, nullable) NSDate* firstConnected;
@property(nonatomic, strong, readonly, nullable) NSDate* lastConnected;

// The five property names (the class's description does not use them).
- (NSMutableArray<NSString*>*)propertiesForDescription;
@end

NS_ASSUME_NONNULL_END
