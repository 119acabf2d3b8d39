// The C++ side of YQDDeviceSoftwareUpdate.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/device/YQDDeviceSoftwareUpdate.h"
#import "wrappers/objc/core/YQDDomainObject+Private.h"

#include <memory>

#include "src/domain/object/device/DeviceSoftwareUpdate.h"

@interface YQDDeviceSoftwareUpdate ()
- (id)initWithCppDeviceSoftwareUpdate:(std::shared_ptr<zubsdk::DeviceSoftwareUpdate>)update
                           withParent:(YQDDomainObject*)parent
                              andRoot:(YQDDomainObject*)root;
// Empty when the wrapped object is no software-update record.
- (std::shared_ptr<zubsdk::DeviceSoftwareUpdate>)cppDeviceSoftwareUpdate;
// nil for null.
+ (YQDDeviceSoftwareUpdate*)wrapDeviceSoftwareUpdate:(zubsdk::DeviceSoftwareUpdate*)update
                                          withParent:(YQDDomainObject*)parent
                                             andRoot:(YQDDomainObject*)root
                                          disposable:(BOOL)disposable;
@end
