// The catalogue entry of a device model as handed out by a device: its names,
// maker and supported features. The object owns a private copy of the core
// entry, so it stays valid whatever happens to the catalogue. The four values
// are read on first use and kept for the life of the object.
//
// Used on one thread at a time.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDManufacturer;

struct YQDDeviceInfoImpl;

@interface YQDDeviceInfo : YQDObject {
  struct YQDDeviceInfoImpl* _impl;
  NSString* _friendlyName;
  NSString* _productName;
  NSArray<NSString*>* _supportedFeatures;
  YQDManufacturer* _manufacturer;
}

@property(nonatomic, readonly, nullable) NSString* friendlyName;
@property(nonatomic, readonly, nullable) NSString* productName;
// The maker's identifier and name (YQDKnowledgeBaseValues.h).
@property(nonatomic, readonly, nullable) YQDManufacturer* manufacturer;
// NSStrings in catalogue order.
@property(nonatomic, readonly, nullable) NSArray<NSString*>* supportedFeatures;

// Exact match against the supported features; NO for nil or "", and NO when
// the object holds no entry.
- (BOOL)doesSupport:(nullable NSString*)feature;
@end

NS_ASSUME_NONNULL_END
