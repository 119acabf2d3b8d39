// YQDDeviceSoftwareUpdate wraps the software-update record of a device: its
// update state (YQDDeviceSoftwareUpdateState numbers) and the time of the
// last install. Values are read from and written to the core record at each
// call, in memory only. A device's cached record views the device's own
// child; one made with init owns a new record and is its own root. Used on
// one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDDomainObject.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDDeviceSoftwareUpdate : YQDDomainObject

@property(nonatomic) int updateState;
// nil when unset; setting nil unsets. Written as UTC.
@property(nonatomic, retain, nullable) NSDate* lastInstall;

// A new record (update state unknown, no last install), owned outright.
- (id)init;
@end

NS_ASSUME_NONNULL_END
