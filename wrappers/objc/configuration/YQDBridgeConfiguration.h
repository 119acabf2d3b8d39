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

#import "YQDDevice.h"
#import "YQDDeviceSoftwareUpdate.h"
#import "YQDDomainObject.h"
#import "YQDEnumerationWrappers.h"
#import "YQDTimePattern.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDBridgeBackup;

@interface YQDBridgeNetworkConfiguration : YQDDomainObject
@property(nonatomic, retain, nullable) NSString* ipAddress;
@property(nonatomic, readonly, nullable) NSString* macAddress;
@property(nonatomic, retain, nullable) NSNumber* dhcp;
@property(nonatomic, retain, nullable) NSString* netmask;
@property(nonatomic, retain, nullable) NSString* gateway;
@property(nonatomic, retain, nullable) NSNumber* zigbeeChannel;
@end

@interface YQDBridgePortalState : YQDDomainObject
@property(nonatomic, readonly, nullable) NSNumber* signedOn;
@property(nonatomic, readonly, nullable) NSNumber* incoming;
@property(nonatomic, readonly, nullable) NSNumber* outgoing;
@property(nonatomic, readonly) YQDPortalConnectionState communicationState;
@end

@interface YQDBridgePortalConfiguration : YQDDomainObject {
  YQDBridgePortalState* _portalState;
}
@property(nonatomic, readonly, nullable) YQDBridgePortalState* portalState;
@property(nonatomic, readonly) YQDPortalConnectionState portalConnectionState;
@property(nonatomic, retain, nullable) NSNumber* portalServices;
@end

@interface YQDBridgeTimeConfiguration : YQDDomainObject {
  YQDAbsoluteTimePattern* _time;
  YQDAbsoluteTimePattern* _localTime;
}
// The bridge's UTC time. Setting a pattern that is not absolute clears it.
@property(nonatomic, retain, nullable) YQDAbsoluteTimePattern* time;
@property(nonatomic, readonly, nullable) YQDAbsoluteTimePattern* localTime;
@property(nonatomic, retain, nullable) NSString* timeZone;
@end

// Only the wrapper of a core version: no init of its own.
@interface YQDBridgeVersion : YQDDomainObject
@property(nonatomic, readonly, nullable) NSString* clipVersion;
@property(nonatomic, readonly, nullable) NSString* firmwareVersion;
@property(nonatomic, readonly, nullable) NSString* datastoreVersion;
@end

@interface YQDBridgeHomekitAttributes : YQDDomainObject
@property(nonatomic, retain, nullable) NSNumber* resetPairing;
// The same value as resetPairing.
- (nullable NSNumber*)resetpairing;
@end

@interface YQDBridgeInternetServicesConfiguration : YQDDomainObject
@property(nonatomic, readonly) YQDConnectionState internet;
@property(nonatomic, readonly) YQDConnectionState remote_access;
@property(nonatomic, readonly) YQDConnectionState time;
@property(nonatomic, readonly) YQDConnectionState sw_update;
@end

// init: no parent, the new object itself as root. Its children take this
// object's root as theirs.
@interface YQDSystemSoftwareUpdateAutoInstall : YQDDomainObject {
  YQDTruncatedTimePattern* _updateTime;
}
@property(nonatomic, retain, nullable) NSNumber* on;
// Setting a pattern that is not a truncated time clears it.
@property(nonatomic, retain, nullable) YQDTruncatedTimePattern* updateTime;
// NO while the core value is unset.
@property(nonatomic) BOOL isSupported;
@end

// init: no parent, the new object itself as root. Its children take this
// object's root as theirs.
@interface YQDSystemSoftwareUpdate : YQDDomainObject {
  YQDDeviceSoftwareUpdate* _bridgeSoftwareUpdate;
  YQDSystemSoftwareUpdateAutoInstall* _autoInstall;
}
@property(nonatomic, retain, nullable) YQDDeviceSoftwareUpdate* bridgeSoftwareUpdate;
@property(nonatomic) YQDSystemSoftwareUpdateState updateState;
@property(nonatomic, retain, nullable) YQDSystemSoftwareUpdateAutoInstall* autoInstall;
@property(nonatomic, retain, nullable) NSNumber* install;
@property(nonatomic, retain, nullable) NSNumber* checkForUpdate;
// Written as UTC.
@property(nonatomic, retain, nullable) NSDate* lastChange;
@property(nonatomic) YQDSystemSoftwareUpdateVersion version;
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
@property(nonatomic, retain, nullable) YQDBridgeNetworkConfiguration* networkConfiguration;
@property(nonatomic, retain, nullable) YQDBridgePortalConfiguration* portalConfiguration;
@property(nonatomic, retain, nullable) YQDBridgeTimeConfiguration* timeConfiguration;
// nil while the configuration holds no version (a default one does not).
@property(nonatomic, readonly, nullable) YQDBridgeVersion* bridgeVersion;
@property(nonatomic, retain, nullable) YQDSystemSoftwareUpdate* systemSoftwareUpdate;
@property(nonatomic, retain, nullable) NSNumber* linkButton;
@property(nonatomic, retain, nullable) NSNumber* touchlink;
@property(nonatomic, retain, nullable) NSNumber* reboot;
@property(nonatomic, readonly, nullable) NSNumber* factoryNew;
@property(nonatomic, retain, nullable) NSString* replacesBridgeId;
@property(nonatomic, retain, nullable) YQDBridgeBackup* backup;
@property(nonatomic, retain, nullable) YQDBridgeHomekitAttributes* homekitAttributes;
@property(nonatomic, readonly, nullable) YQDBridgeInternetServicesConfiguration* internetServicesConfiguration;
@property(nonatomic, retain, nullable) NSString* starterKitId;
@end

NS_ASSUME_NONNULL_END
