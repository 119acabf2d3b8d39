// YQDBridgeBackup wraps the backup part of a bridge configuration: a backup
// status and a backup error code, each possibly absent (read as the
// wrappers' no-value numbers). Ownership follows YQDDomainObject; init makes
// a new core backup the wrapper owns. Used on one thread at a time.
#pragma once

#import <Foundation/Foundation.h>

#import "wrappers/objc/core/YQDDomainObject.h"

#ifdef __cplusplus
#include <memory>

#include "src/domain/object/device/bridge/configuration/BridgeBackup.h"
#endif

@interface YQDBridgeBackup : YQDDomainObject

// YQDBridgeBackupStatus numbers.
@property(nonatomic) int status;
// YQDBridgeBackupErrorCode numbers.
@property(nonatomic, readonly) int errorCode;

#ifdef __cplusplus
- (id)initWithCppBridgeBackup:(std::shared_ptr<zubsdk::BridgeBackup>)backup withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no backup.
- (std::shared_ptr<zubsdk::BridgeBackup>)cppBridgeBackup;
+ (YQDBridgeBackup*)wrapBridgeBackup:(zubsdk::BridgeBackup*)backup
                          withParent:(YQDDomainObject*)parent
                          disposable:(BOOL)disposable;
#endif

@end
