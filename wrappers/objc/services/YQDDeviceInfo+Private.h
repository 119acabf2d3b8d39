// The C++ side of YQDDeviceInfo.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/services/YQDDeviceInfo.h"

#include <memory>

#include "src/knowledgebase/object/DeviceInfo.h"

@interface YQDDeviceInfo ()
@property(nonatomic) std::shared_ptr<zubsdk::DeviceInfo> cppDeviceInfo;

// nil for null. Otherwise a new autoreleased wrapper of a copy of the entry
// (the caller keeps the original): a YQDLightInfo for a light's entry
// (LightInfo), a plain YQDDeviceInfo for any other.
+ (YQDDeviceInfo*)wrapDeviceInfo:(const zubsdk::DeviceInfo*)deviceInfo;

- (id)initWithCppDeviceInfo:(std::shared_ptr<zubsdk::DeviceInfo>)deviceInfo;
@end
