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

#import "YQDDomainObject.h"
#import "YQDEnumerationWrappers.h"
#import "YQDDevice.h"
#import "YQDDeviceSoftwareUpdate.h"
#import "YQDTimePattern.h"

@class YQDBridgeBackup;

@interface YQDBridgeNetworkConfiguration : YQDDomainObject
@property(nonatomic, retain) NSString* ipAddress;
@property(nonatomic, readonly) NSString* macAddress;
@property(nonatomic, retain) NSNumber* dhcp;
@property(nonatomic, retain) NSString* netmask;
@property(nonatomic, retain) NSString* gateway;
@property(nonatomic, retain) NSNumber* zigbeeChannel;
@end

@interface YQDBridgePortalState : YQDDomainObject
@property(nonatomic, readonly) NSNumber* signedOn;
@property(nonatomic, readonly) NSNumber* incoming;
@property(nonatomic, readonly) NSNumber* outgoing;
@property(nonatomic, readonly) YQDPortalConnectionState communicationState;
@end

@interface YQDBridgePortalConfiguration : YQDDomainObject {
  YQDBridgePortalState* _portalState;
}
@property(nonatomic, readonly) YQDBridgePortalState* portalState;
@property(nonatomic, readonly) YQDPortalConnectionState portalConnectionState;
@property(nonatomic, retain) NSNumber* portalServices;
@end

@interface YQDBridgeTimeConfiguration : YQDDomainObject {
  YQDAbsoluteTimePattern* _time;
  YQDAbsoluteTimePattern* _localTime;
}
// The bridge's UTC time. Setting a pattern that is not absolute clears it.
@property(nonatomic, retain) YQDAbsoluteTimePattern* time;
@property(nonatomic, readonly) YQDAbsoluteTimePattern* localTime;
@property(nonatomic, retain) NSString* timeZone;
@end

// Only the wrapper of a core version: no init of its own.
@interface YQDBridgeVersion : YQDDomainObject
@property(nonatomic, readonly) NSString* clipVersion;
@property(nonatomic, readonly) NSString* firmwareVersion;
@property(nonatomic, readonly) NSString* datastoreVersion;
@end

@interface YQDBridgeHomekitAttributes : YQDDomainObject
@property(nonatomic, retain) NSNumber* resetPairing;
// The same value as resetPairing.
- (NSNumber*)resetpairing;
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
@property(nonatomic, retain) NSNumber* on;
// Setting a pattern that is not a truncated time clears it.
@property(nonatomic, retain) YQDTruncatedTimePattern* updateTime;
// NO while the core value is unset.
@property(nonatomic) BOOL isSupported;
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
@end
