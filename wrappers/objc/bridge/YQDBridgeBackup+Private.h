// The C++ side of YQDBridgeBackup.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/bridge/YQDBridgeBackup.h"
#import "wrappers/objc/core/YQDDomainObject+Private.h"

#include <memory>

#include "src/domain/object/device/bridge/configuration/BridgeBackup.h"

@interface YQDBridgeBackup ()
- (id)initWithCppBridgeBackup:(std::shared_ptr<zubsdk::BridgeBackup>)backup withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no backup.
- (std::shared_ptr<zubsdk::BridgeBackup>)cppBridgeBackup;
+ (YQDBridgeBackup*)wrapBridgeBackup:(zubsdk::BridgeBackup*)backup
                          withParent:(YQDDomainObject*)parent
                          disposable:(BOOL)disposable;
@end
