// The C++ side of YQDBridgeConfiguration.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/configuration/YQDBridgeConfiguration.h"
#import "wrappers/objc/core/YQDDomainObject+Private.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"
#import "wrappers/objc/device/YQDDevice+Private.h"
#import "wrappers/objc/device/YQDDeviceSoftwareUpdate+Private.h"
#import "wrappers/objc/timepattern/YQDTimePattern+Private.h"

#include <memory>

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"

// Lets the binding's Objective-C++ code pass between the core's bridge configuration objects and
// their Objective-C wrappers. Each class extension follows one pattern: a class method takes a raw
// core pointer with a disposable flag, an initialiser takes a shared pointer, and an accessor
// hands a shared pointer back. A parent wrapper is given together with the core object on the way
// in, and the two system software update classes take a root as well. Since std::shared_ptr stands
// in the signatures, a source that imports this must be compiled as Objective-C++.
@interface YQDBridgeNetworkConfiguration ()
- (id)initWithCppBridgeNetworkConfiguration:(std::shared_ptr<zubsdk::BridgeNetworkConfiguration>)configuration
                                 withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeNetworkConfiguration>)cppBridgeNetworkConfiguration;
+ (YQDBridgeNetworkConfiguration*)wrapBridgeNetworkConfiguration:(zubsdk::BridgeNetworkConfiguration*)configuration
                                                      withParent:(YQDDomainObject*)parent
                                                      disposable:(BOOL)disposable;
// A raw pointer says nothing about who deletes the object, so disposable has to tell. YES suits an
// object nobody else owns, such as a fresh copy; two independent owners made from one raw pointer
// would delete it twice.
@end

@interface YQDBridgePortalState ()
- (id)initWithCppBridgePortalState:(std::shared_ptr<zubsdk::BridgePortalState>)state
                        withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgePortalState>)cppBridgePortalState;
+ (YQDBridgePortalState*)wrapBridgePortalState:(zubsdk::BridgePortalState*)state
                                    withParent:(YQDDomainObject*)parent
                                    disposable:(BOOL)disposable;
// The accessor answers by value, so a caller that stores an owning result holds a share of its
// own, and the core object can then outlive this wrapper.
@end

@interface YQDBridgePortalConfiguration ()
- (id)initWithCppBridgePortalConfiguration:(std::shared_ptr<zubsdk::BridgePortalConfiguration>)configuration
                                withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgePortalConfiguration>)cppBridgePortalConfiguration;
+ (YQDBridgePortalConfiguration*)wrapBridgePortalConfiguration:(zubsdk::BridgePortalConfiguration*)configuration
                                                    withParent:(YQDDomainObject*)parent
                                                    disposable:(BOOL)disposable;
// Where a shared pointer already exists, the initialiser is the way in: the share is passed along
// with its reference count. Taking the raw pointer out of it and wrapping that would lose the link
// to the existing owner.
@end

@interface YQDBridgeTimeConfiguration ()
- (id)initWithCppBridgeTimeConfiguration:(std::shared_ptr<zubsdk::BridgeTimeConfiguration>)configuration
                              withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeTimeConfiguration>)cppBridgeTimeConfiguration;
+ (YQDBridgeTimeConfiguration*)wrapBridgeTimeConfiguration:(zubsdk::BridgeTimeConfiguration*)configuration
                                                withParent:(YQDDomainObject*)parent
                                                disposable:(BOOL)disposable;
// These declarations stand outside any NS_ASSUME_NONNULL region, so the compiler gives no warning
// about a nil parent or an unchecked nil result.
@end

@interface YQDBridgeVersion ()
- (id)initWithCppBridgeVersion:(std::shared_ptr<zubsdk::BridgeVersion>)version withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeVersion>)cppBridgeVersion;
+ (YQDBridgeVersion*)wrapBridgeVersion:(zubsdk::BridgeVersion*)version
                            withParent:(YQDDomainObject*)parent
                            disposable:(BOOL)disposable;
// A shared pointer can be empty, and dereferencing an empty one is undefined behaviour, so test
// the accessor's result before using it.
@end

@interface YQDBridgeHomekitAttributes ()
- (id)initWithCppBridgeHomekitAttributes:(std::shared_ptr<zubsdk::BridgeHomekitAttributes>)attributes
                              withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeHomekitAttributes>)cppBridgeHomekitAttributes;
+ (YQDBridgeHomekitAttributes*)wrapBridgeHomekitAttributes:(zubsdk::BridgeHomekitAttributes*)attributes
                                                withParent:(YQDDomainObject*)parent
                                                disposable:(BOOL)disposable;
// This is a class extension, not a named category, so its methods have to be defined in the main
// @implementation of the class.
@end

@interface YQDBridgeInternetServicesConfiguration ()
- (id)initWithCppBridgeInternetServicesConfiguration:
          (std::shared_ptr<zubsdk::BridgeInternetServicesConfiguration>)configuration
                                          withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeInternetServicesConfiguration>)cppBridgeInternetServicesConfiguration;
+ (YQDBridgeInternetServicesConfiguration*)wrapBridgeInternetServicesConfiguration:
                                               (zubsdk::BridgeInternetServicesConfiguration*)configuration
                                                                        withParent:(YQDDomainObject*)parent
                                                                        disposable:(BOOL)disposable;
// The parameter has the exact core type, so passing a pointer to an unrelated configuration part
// fails at compile time.
@end

@interface YQDSystemSoftwareUpdateAutoInstall ()
- (id)initWithCppSystemSoftwareUpdateAutoInstall:(std::shared_ptr<zubsdk::SystemSoftwareUpdateAutoInstall>)autoInstall
                                      withParent:(YQDDomainObject*)parent
                                         andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::SystemSoftwareUpdateAutoInstall>)cppSystemSoftwareUpdateAutoInstall;
+ (YQDSystemSoftwareUpdateAutoInstall*)wrapSystemSoftwareUpdateAutoInstall:
                                           (zubsdk::SystemSoftwareUpdateAutoInstall*)autoInstall
                                                                withParent:(YQDDomainObject*)parent
                                                                   andRoot:(YQDDomainObject*)root
                                                                disposable:(BOOL)disposable;
// Parent and root are separate arguments in both the initialiser and the wrap method, so a caller
// holding only the raw pointer must still supply both wrappers.
@end

@interface YQDSystemSoftwareUpdate ()
- (id)initWithCppSystemSoftwareUpdate:(std::shared_ptr<zubsdk::SystemSoftwareUpdate>)update
                           withParent:(YQDDomainObject*)parent
                              andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::SystemSoftwareUpdate>)cppSystemSoftwareUpdate;
+ (YQDSystemSoftwareUpdate*)wrapSystemSoftwareUpdate:(zubsdk::SystemSoftwareUpdate*)update
                                          withParent:(YQDDomainObject*)parent
                                             andRoot:(YQDDomainObject*)root
                                          disposable:(BOOL)disposable;
// The root is part of the selector here too. Leaving it out in one place names a different method,
// not an overload, so change declaration, definition and callers together.
@end

@interface YQDBridgeConfiguration ()
- (id)initWithCppBridgeConfiguration:(std::shared_ptr<zubsdk::BridgeConfiguration>)configuration
                          withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeConfiguration>)cppBridgeConfiguration;
+ (YQDBridgeConfiguration*)wrapBridgeConfiguration:(zubsdk::BridgeConfiguration*)configuration
                                        withParent:(YQDDomainObject*)parent
                                        disposable:(BOOL)disposable;
// The same wrapper class serves the bridge's cached view of its own configuration and the copies a
// bridge state hands out. A copy needs its wrapper as owner, while a configuration the core bridge
// holds must not gain a second, independent owner.
@end
