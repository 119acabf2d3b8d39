// YQDBridgeBackup wraps the backup part of a bridge configuration: a backup
// status and a backup error code, each possibly absent (read as the
// wrappers' no-value numbers). Ownership follows YQDDomainObject; init makes
// a new core backup the wrapper owns. Used on one thread at a time.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDDomainObject.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDBridgeBackup : YQDDomainObject

// YQDBridgeBackupStatus numbers.
@property(nonatomic) int status;
// YQDBridgeBackupErrorCode numbers.
@property(nonatomic, readonly) int errorCode;
@end

NS_ASSUME_NONNULL_END
