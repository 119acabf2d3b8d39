// The catalogue entry of a device model as handed out by a device: its names,
// maker and supported features. The object owns a private copy of the core
// entry, so it stays valid whatever happens to the catalogue. The four values
// are read on first use and kept for the life of the object.
//
// Used on one thread at a time.
#pragma once

#import <Foundation/Foundation.h>

#import "wrappers/objc/core/YQDObject.h"

#ifdef __cplusplus
#include <memory>

#include "src/knowledgebase/object/DeviceInfo.h"
#endif

@class YQDManufacturer;

struct YQDDeviceInfoImpl;

@interface YQDDeviceInfo : YQDObject {
  struct YQDDeviceInfoImpl* _impl;
  NSString* _friendlyName;
  NSString* _productName;
  NSArray* _supportedFeatures;
  YQDManufacturer* _manufacturer;
}

@property(nonatomic, readonly) NSString* friendlyName;
@property(nonatomic, readonly) NSString* productName;
// The maker's identifier and name (YQDKnowledgeBaseValues.h).
@property(nonatomic, readonly) YQDManufacturer* manufacturer;
// NSStrings in catalogue order.
@property(nonatomic, readonly) NSArray* supportedFeatures;

#ifdef __cplusplus
@property(nonatomic) std::shared_ptr<zubsdk::DeviceInfo> cppDeviceInfo;

// nil for null. Otherwise a new autoreleased wrapper of a copy of the entry
// (the caller keeps the original): a YQDLightInfo for a light's entry
// (LightInfo), a plain YQDDeviceInfo for any other.
+ (YQDDeviceInfo*)wrapDeviceInfo:(const zubsdk::DeviceInfo*)deviceInfo;

- (id)initWithCppDeviceInfo:(std::shared_ptr<zubsdk::DeviceInfo>)deviceInfo;
#endif

// Exact match against the supported features; NO for nil or "", and NO when
// the object holds no entry.
- (BOOL)doesSupport:(NSString*)feature;

@end
