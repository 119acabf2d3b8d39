// YQDDeviceSearchStatus wraps the bridge's report on a search for new lights
// and sensors: whether it is running, when the bridge last scanned, and the
// devices found so far. The found devices are converted once, on the first
// read of foundDevicesInfo, and the same array is answered afterwards: the
// status a bridge hands out is a copy that nothing changes.
//
// YQDDeviceSearchDeviceInfo is a plain value object (not a wrapper): one
// found device's identifier, name and DomainType number.
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDDomainObject.h"

@interface YQDDeviceSearchDeviceInfo : YQDObject {
  NSString* _identifier;
  NSString* _name;
  int _domainType;
}

@property(nonatomic, retain) NSString* identifier;
@property(nonatomic, retain) NSString* name;
// 202 for a light, 203 for a sensor.
@property(nonatomic) int domainType;

- (id)initWithIdentifier:(NSString*)identifier name:(NSString*)name domainType:(int)domainType;
@end

@interface YQDDeviceSearchStatus : YQDDomainObject {
  NSArray* _foundDevicesInfo;
}

// nil when unset.
@property(nonatomic, readonly) NSNumber* active;
@property(nonatomic, readonly) NSDate* lastScan;
// YQDDeviceSearchDeviceInfo objects; @[] without found devices. Built once.
@property(nonatomic, readonly) NSArray* foundDevicesInfo;
@end
