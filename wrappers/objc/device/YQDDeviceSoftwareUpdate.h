// YQDDeviceSoftwareUpdate wraps the software-update record of a device: its
// update state (YQDDeviceSoftwareUpdateState numbers) and the time of the
// last install. Values are read from and written to the core record at each
// call, in memory only. A device's cached record views the device's own
// child; one made with init owns a new record and is its own root. Used on
// one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "wrappers/objc/core/YQDDomainObject.h"

#ifdef __cplusplus
#include <memory>

#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#endif

@interface YQDDeviceSoftwareUpdate : YQDDomainObject

@property(nonatomic) int updateState;
// nil when unset; setting nil unsets. Written as UTC.
@property(nonatomic, retain) NSDate* lastInstall;

// A new record (update state unknown, no last install), owned outright.
- (id)init;

#ifdef __cplusplus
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
#endif

@end
