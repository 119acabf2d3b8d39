// Where the key-value databases live, and the device id that keys their
// encryption: told to the library once per process, before first use. The
// device id is key material and is never logged.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDPersistence : YQDObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;

// The directory set; "" before one is set.
+ (nullable NSString*)storageLocation;

// 0 the first time; RETURN_CODE_NULL_PARAMETER when either argument is nil (or
// the directory is empty); RETURN_CODE_NOT_ALLOWED on every later call, the
// first location kept.
+ (int)setStorageLocation:(NSString*)storageLocation andDeviceId:(NSString*)deviceId;
@end

NS_ASSUME_NONNULL_END
