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
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDDeviceSearchDeviceInfo : YQDObject {
  NSString* _identifier;
  NSString* _name;
  YQDDomainType _domainType;
}

@property(nonatomic, retain, nullable) NSString* identifier;
@property(nonatomic, retain, nullable) NSString* name;
// YQDDomainTypeLight or YQDDomainTypeSensor.
@property(nonatomic) YQDDomainType domainType;

- (id)initWithIdentifier:(nullable NSString*)identifier
                    name:(nullable NSString*)name
              domainType:(YQDDomainType)domainType;
@end

@interface YQDDeviceSearchStatus : YQDDomainObject {
  NSArray<YQDDeviceSearchDeviceInfo*>* _foundDevicesInfo;
}

// nil when unset.
@property(nonatomic, readonly, nullable) NSNumber* active;
@property(nonatomic, readonly, nullable) NSDate* lastScan;
// YQDDeviceSearchDeviceInfo objects; @[] without found devices. Built once.
@property(nonatomic, readonly, nullable) NSArray<YQDDeviceSearchDeviceInfo*>* foundDevicesInfo;
@end

NS_ASSUME_NONNULL_END
