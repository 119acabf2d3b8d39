// One bridge the library has been connected to, as a value: the values are
// copied from the core entry when the object is made and never change; later
// changes of the stored list do not reach it.
#pragma once

#import <Foundation/Foundation.h>

@interface YQDKnownBridge : NSObject {
  NSString* _uniqueId;
  NSString* _ipAddress;
  NSString* _name;
  NSDate* _firstConnected;
  NSDate* _lastConnected;
}

@property(nonatomic, strong, readonly) NSString* uniqueId;
@property(nonatomic, strong, readonly) NSString* ipAddress;
@property(nonatomic, strong, readonly) NSString* name;
// The stored milliseconds since 1970, divided by 1000.0.
@property(nonatomic, strong, readonly) NSDate* firstConnected;
@property(nonatomic, strong, readonly) NSDate* lastConnected;

// The five property names (the class's description does not use them).
- (NSMutableArray*)propertiesForDescription;

@end
