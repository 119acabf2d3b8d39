// The bridge's own configuration for Objective-C: YQDBridgeConfiguration and
// its parts (network, portal with its state, time, version, software update
// with its automatic install, pairing reset, internet services). Each class
// wraps one core object and reads and writes it at each call, in memory
// only; none keeps a copy of a value.
//
// Parts are child wrappers: a read wraps the core part (parent self, and the
// keep-alive chain of the object model, so a child held alone keeps the
// configuration's core data alive) and caches the wrapper, which every later
// read answers. Writing a part first orphanizes the cached child (it takes
// its own copy and leaves this parent), then hands the core a copy of the
// given object's core object (nil removes the part) and caches a new wrapper
// of what the core then holds: the object given is not adopted, and later
// changes to it do not reach the configuration. A time pattern of another
// kind than the field holds clears the field.
//
// Scalars cross as NSNumber (nil for unset, both ways); enumerations as the
// integers of the enumeration wrappers. init makes a default core object the
// wrapper owns; YQDBridgeVersion exists only as the wrapper of a core
// version. Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "wrappers/objc/core/YQDDomainObject.h"
#import "wrappers/objc/core/YQDEnumerationWrappers.h"
#import "wrappers/objc/device/YQDDevice.h"
#import "wrappers/objc/device/YQDDeviceSoftwareUpdate.h"
#import "wrappers/objc/timepattern/YQDTimePattern.h"

#ifdef __cplusplus
#include <memory>

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#endif

@class YQDBridgeBackup;

@interface YQDBridgeNetworkConfiguration : YQDDomainObject
@property(nonatomic, retain) NSString* ipAddress;
@property(nonatomic, readonly) NSString* macAddress;
@property(nonatomic, retain) NSNumber* dhcp;
@property(nonatomic, retain) NSString* netmask;
@property(nonatomic, retain) NSString* gateway;
@property(nonatomic, retain) NSNumber* zigbeeChannel;
#ifdef __cplusplus
- (id)initWithCppBridgeNetworkConfiguration:(std::shared_ptr<zubsdk::BridgeNetworkConfiguration>)configuration
                                 withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeNetworkConfiguration>)cppBridgeNetworkConfiguration;
+ (YQDBridgeNetworkConfiguration*)wrapBridgeNetworkConfiguration:(zubsdk::BridgeNetworkConfiguration*)configuration
                                                      withParent:(YQDDomainObject*)parent
                                                      disposable:(BOOL)disposable;
#endif
@end

@interface YQDBridgePortalState : YQDDomainObject
@property(nonatomic, readonly) NSNumber* signedOn;
@property(nonatomic, readonly) NSNumber* incoming;
@property(nonatomic, readonly) NSNumber* outgoing;
@property(nonatomic, readonly) YQDPortalConnectionState communicationState;
#ifdef __cplusplus
- (id)initWithCppBridgePortalState:(std::shared_ptr<zubsdk::BridgePortalState>)state
                        withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgePortalState>)cppBridgePortalState;
+ (YQDBridgePortalState*)wrapBridgePortalState:(zubsdk::BridgePortalState*)state
                                    withParent:(YQDDomainObject*)parent
                                    disposable:(BOOL)disposable;
#endif
@end

@interface YQDBridgePortalConfiguration : YQDDomainObject {
  YQDBridgePortalState* _portalState;
}
@property(nonatomic, readonly) YQDBridgePortalState* portalState;
@property(nonatomic, readonly) YQDPortalConnectionState portalConnectionState;
@property(nonatomic, retain) NSNumber* portalServices;
#ifdef __cplusplus
- (id)initWithCppBridgePortalConfiguration:(std::shared_ptr<zubsdk::BridgePortalConfiguration>)configuration
                                withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgePortalConfiguration>)cppBridgePortalConfiguration;
+ (YQDBridgePortalConfiguration*)wrapBridgePortalConfiguration:(zubsdk::BridgePortalConfiguration*)configuration
                                                    withParent:(YQDDomainObject*)parent
                                                    disposable:(BOOL)disposable;
#endif
@end

@interface YQDBridgeTimeConfiguration : YQDDomainObject {
  YQDAbsoluteTimePattern* _time;
  YQDAbsoluteTimePattern* _localTime;
}
// The bridge's UTC time. Setting a pattern that is not absolute clears it.
@property(nonatomic, retain) YQDAbsoluteTimePattern* time;
@property(nonatomic, readonly) YQDAbsoluteTimePattern* localTime;
@property(nonatomic, retain) NSString* timeZone;
#ifdef __cplusplus
- (id)initWithCppBridgeTimeConfiguration:(std::shared_ptr<zubsdk::BridgeTimeConfiguration>)configuration
                              withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeTimeConfiguration>)cppBridgeTimeConfiguration;
+ (YQDBridgeTimeConfiguration*)wrapBridgeTimeConfiguration:(zubsdk::BridgeTimeConfiguration*)configuration
                                                withParent:(YQDDomainObject*)parent
                                                disposable:(BOOL)disposable;
#endif
@end

// Only the wrapper of a core version: no init of its own.
@interface YQDBridgeVersion : YQDDomainObject
@property(nonatomic, readonly) NSString* clipVersion;
@property(nonatomic, readonly) NSString* firmwareVersion;
@property(nonatomic, readonly) NSString* datastoreVersion;
#ifdef __cplusplus
- (id)initWithCppBridgeVersion:(std::shared_ptr<zubsdk::BridgeVersion>)version withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeVersion>)cppBridgeVersion;
+ (YQDBridgeVersion*)wrapBridgeVersion:(zubsdk::BridgeVersion*)version
                            withParent:(YQDDomainObject*)parent
                            disposable:(BOOL)disposable;
#endif
@end

@interface YQDBridgeHomekitAttributes : YQDDomainObject
@property(nonatomic, retain) NSNumber* resetPairing;
// The same value as resetPairing.
- (NSNumber*)resetpairing;
#ifdef __cplusplus
- (id)initWithCppBridgeHomekitAttributes:(std::shared_ptr<zubsdk::BridgeHomekitAttributes>)attributes
                              withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeHomekitAttributes>)cppBridgeHomekitAttributes;
+ (YQDBridgeHomekitAttributes*)wrapBridgeHomekitAttributes:(zubsdk::BridgeHomekitAttributes*)attributes
                                                withParent:(YQDDomainObject*)parent
                                                disposable:(BOOL)disposable;
#endif
@end

@interface YQDBridgeInternetServicesConfiguration : YQDDomainObject
@property(nonatomic, readonly) YQDConnectionState internet;
@property(nonatomic, readonly) YQDConnectionState remote_access;
@property(nonatomic, readonly) YQDConnectionState time;
@property(nonatomic, readonly) YQDConnectionState sw_update;
#ifdef __cplusplus
- (id)initWithCppBridgeInternetServicesConfiguration:
          (std::shared_ptr<zubsdk::BridgeInternetServicesConfiguration>)configuration
                                          withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeInternetServicesConfiguration>)cppBridgeInternetServicesConfiguration;
+ (YQDBridgeInternetServicesConfiguration*)wrapBridgeInternetServicesConfiguration:
                                               (zubsdk::BridgeInternetServicesConfiguration*)configuration
                                                                        withParent:(YQDDomainObject*)parent
                                                                        disposable:(BOOL)disposable;
#endif
@end

// init: no parent, the new object itself as root. Its children take this
// object's root as theirs.
@interface YQDSystemSoftwareUpdateAutoInstall : YQDDomainObject {
  YQDTruncatedTimePattern* _updateTime;
}
@property(nonatomic, retain) NSNumber* on;
// Setting a pattern that is not a truncated time clears it.
@property(nonatomic, retain) YQDTruncatedTimePattern* updateTime;
// NO while the core value is unset.
@property(nonatomic) BOOL isSupported;
#ifdef __cplusplus
- (id)initWithCppSystemSoftwareUpdateAutoInstall:(std::shared_ptr<zubsdk::SystemSoftwareUpdateAutoInstall>)autoInstall
                                      withParent:(YQDDomainObject*)parent
                                         andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::SystemSoftwareUpdateAutoInstall>)cppSystemSoftwareUpdateAutoInstall;
+ (YQDSystemSoftwareUpdateAutoInstall*)wrapSystemSoftwareUpdateAutoInstall:
                                           (zubsdk::SystemSoftwareUpdateAutoInstall*)autoInstall
                                                                withParent:(YQDDomainObject*)parent
                                                                   andRoot:(YQDDomainObject*)root
                                                                disposable:(BOOL)disposable;
#endif
@end

// init: no parent, the new object itself as root. Its children take this
// object's root as theirs.
@interface YQDSystemSoftwareUpdate : YQDDomainObject {
  YQDDeviceSoftwareUpdate* _bridgeSoftwareUpdate;
  YQDSystemSoftwareUpdateAutoInstall* _autoInstall;
}
@property(nonatomic, retain) YQDDeviceSoftwareUpdate* bridgeSoftwareUpdate;
@property(nonatomic) YQDSystemSoftwareUpdateState updateState;
@property(nonatomic, retain) YQDSystemSoftwareUpdateAutoInstall* autoInstall;
@property(nonatomic, retain) NSNumber* install;
@property(nonatomic, retain) NSNumber* checkForUpdate;
// Written as UTC.
@property(nonatomic, retain) NSDate* lastChange;
@property(nonatomic) YQDSystemSoftwareUpdateVersion version;
#ifdef __cplusplus
- (id)initWithCppSystemSoftwareUpdate:(std::shared_ptr<zubsdk::SystemSoftwareUpdate>)update
                           withParent:(YQDDomainObject*)parent
                              andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::SystemSoftwareUpdate>)cppSystemSoftwareUpdate;
+ (YQDSystemSoftwareUpdate*)wrapSystemSoftwareUpdate:(zubsdk::SystemSoftwareUpdate*)update
                                          withParent:(YQDDomainObject*)parent
                                             andRoot:(YQDDomainObject*)root
                                          disposable:(BOOL)disposable;
#endif
@end

@interface YQDBridgeConfiguration : YQDDeviceConfiguration {
  YQDBridgeNetworkConfiguration* _networkConfiguration;
  YQDBridgePortalConfiguration* _portalConfiguration;
  YQDBridgeTimeConfiguration* _timeConfiguration;
  YQDBridgeVersion* _bridgeVersion;
  YQDSystemSoftwareUpdate* _systemSoftwareUpdate;
  YQDBridgeBackup* _backup;
  YQDBridgeHomekitAttributes* _homekitAttributes;
  YQDBridgeInternetServicesConfiguration* _internetServicesConfiguration;
}
@property(nonatomic, retain) YQDBridgeNetworkConfiguration* networkConfiguration;
@property(nonatomic, retain) YQDBridgePortalConfiguration* portalConfiguration;
@property(nonatomic, retain) YQDBridgeTimeConfiguration* timeConfiguration;
// nil while the configuration holds no version (a default one does not).
@property(nonatomic, readonly) YQDBridgeVersion* bridgeVersion;
@property(nonatomic, retain) YQDSystemSoftwareUpdate* systemSoftwareUpdate;
@property(nonatomic, retain) NSNumber* linkButton;
@property(nonatomic, retain) NSNumber* touchlink;
@property(nonatomic, retain) NSNumber* reboot;
@property(nonatomic, readonly) NSNumber* factoryNew;
@property(nonatomic, retain) NSString* replacesBridgeId;
@property(nonatomic, retain) YQDBridgeBackup* backup;
@property(nonatomic, retain) YQDBridgeHomekitAttributes* homekitAttributes;
@property(nonatomic, readonly) YQDBridgeInternetServicesConfiguration* internetServicesConfiguration;
@property(nonatomic, retain) NSString* starterKitId;
#ifdef __cplusplus
- (id)initWithCppBridgeConfiguration:(std::shared_ptr<zubsdk::BridgeConfiguration>)configuration
                          withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeConfiguration>)cppBridgeConfiguration;
+ (YQDBridgeConfiguration*)wrapBridgeConfiguration:(zubsdk::BridgeConfiguration*)configuration
                                        withParent:(YQDDomainObject*)parent
                                        disposable:(BOOL)disposable;
#endif
@end
