// The C++ side of YQDDeviceSearchStatus.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/device/YQDDeviceSearchStatus.h"
#import "wrappers/objc/core/YQDDomainObject+Private.h"

#include <memory>

#include "src/domain/object/DeviceSearchStatus.h"

@interface YQDDeviceSearchDeviceInfo ()
+ (YQDDeviceSearchDeviceInfo*)wrapDeviceSearchDeviceInfo:(const zubsdk::DeviceSearchStatus::DeviceInfo&)info;
// One value object per record, in order.
+ (NSMutableArray*)wrapDeviceInfoArray:(const zubsdk::DeviceSearchStatus::DeviceInfoList&)infos;
@end

@interface YQDDeviceSearchStatus ()
- (id)initWithCppDeviceSearchStatus:(std::shared_ptr<zubsdk::DeviceSearchStatus>)status
                         withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no search status.
- (std::shared_ptr<zubsdk::DeviceSearchStatus>)cppDeviceSearchStatus;
// nil for null.
+ (YQDDeviceSearchStatus*)wrapDeviceSearchStatus:(zubsdk::DeviceSearchStatus*)status
                                      withParent:(YQDDomainObject*)parent
                                      disposable:(BOOL)disposable;
@end
