// The C++ side of YQDEnumerationWrappers.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/core/YQDEnumerationWrappers.h"

#include <memory>

#include "wrappers/objc/core/EnumerationConversions.h"

// By AlertModeConversion a null pointer crosses as 0 and an unset alert as 1. On the way back 0
// gives null, but 1 gives a set value holding 1, so unset does not survive a round trip.
@interface YQDAlertModeWrapper ()
+ (YQDAlertMode)wrapClipAlertMode:(zubsdk::clip::Alert*)value;
+ (std::unique_ptr<zubsdk::clip::Alert>)unwrapClipAlertMode:(YQDAlertMode)value;
@end

@interface YQDBridgeBackupErrorCodeWrapper ()
+ (YQDBridgeBackupErrorCode)wrapClipBridgeBackupErrorCode:(zubsdk::clip::BridgeBackupErrorCode*)value;
// Outward only: -1 stands for null and 0 for unset.
@end

@interface YQDBridgeBackupStatusWrapper ()
+ (YQDBridgeBackupStatus)wrapClipBridgeBackupStatus:(zubsdk::clip::BridgeBackupStatus*)value;
+ (std::unique_ptr<zubsdk::clip::BridgeBackupStatus>)unwrapClipBridgeBackupStatus:(YQDBridgeBackupStatus)value;
// Here unset survives the round trip: it leaves as 0, and 0 comes back as a new unset value, while
// -1 comes back as null.
@end

@interface YQDButtonEventWrapper ()
+ (YQDButtonEvent)wrapClipButtonEvent:(const zubsdk::clip::ButtonEvent*)value;
+ (std::unique_ptr<zubsdk::clip::ButtonEvent>)unwrapClipButtonEvent:(YQDButtonEvent)value;
@end

@interface YQDClipErrorTypeWrapper ()
+ (YQDClipErrorType)wrapClipErrorType:(zubsdk::clip::ErrorType*)value;
@end

@interface YQDConnectionStateWrapper ()
+ (YQDConnectionState)wrapConnectionState:(const zubsdk::clip::ConnectionState*)value;
+ (std::unique_ptr<zubsdk::clip::ConnectionState>)unwrapConnectionState:(YQDConnectionState)value;
// Null and unset share -1, which unwraps to null. 0 has no special role and unwraps to a set value
// holding 0.
@end

@interface YQDDeviceSoftwareUpdateStateWrapper ()
+ (YQDDeviceSoftwareUpdateState)wrapDeviceSoftwareUpdateState:(zubsdk_ios::DeviceSoftwareUpdateStateValue*)value;
+ (std::unique_ptr<zubsdk_ios::DeviceSoftwareUpdateStateValue>)unwrapDeviceSoftwareUpdateState:(YQDDeviceSoftwareUpdateState)value;
// Unset leaves as 0, yet 0 unwraps to a set value holding 0, unlike the group wrappers below,
// where it unwraps to an unset one.
@end

@interface YQDGroupClassWrapper ()
+ (YQDGroupClass)wrapClipGroupClass:(zubsdk::clip::GroupClass*)value;
+ (std::unique_ptr<zubsdk::clip::GroupClass>)unwrapClipGroupClass:(YQDGroupClass)value;
@end

@interface YQDGroupTypeWrapper ()
+ (YQDGroupType)wrapClipGroupType:(zubsdk::clip::GroupType*)value;
+ (std::unique_ptr<zubsdk::clip::GroupType>)unwrapClipGroupType:(YQDGroupType)value;
@end

@interface YQDLightColorModeWrapper ()
+ (YQDLightColorMode)wrapLightColorMode:(zubsdk::clip::ColorMode*)value;
@end

@interface YQDLightEffectModeWrapper ()
+ (YQDLightEffectMode)wrapLightEffectMode:(zubsdk::clip::Effect*)value;
+ (std::unique_ptr<zubsdk::clip::Effect>)unwrapLightEffectMode:(YQDLightEffectMode)value;
// The offset of 2 is taken off again on the way in: 3 unwraps to the member numbered 1. The
// numbers 0 and 1 are tested before that and give null and an unset value.
@end

@interface YQDLightModeWrapper ()
+ (YQDLightMode)wrapClipLightMode:(zubsdk::clip::LightMode*)value;
+ (std::unique_ptr<zubsdk::clip::LightMode>)unwrapClipLightMode:(YQDLightMode)value;
@end

@interface YQDPortalConnectionStateWrapper ()
+ (YQDPortalConnectionState)wrapPortalConnectionState:(zubsdk::clip::PortalConnectionState*)value;
@end

@interface YQDProxyModeWrapper ()
+ (YQDProxyMode)wrapClipProxyMode:(zubsdk::clip::ProxyMode*)value;
+ (std::unique_ptr<zubsdk::clip::ProxyMode>)unwrapClipProxyMode:(YQDProxyMode)value;
// Null, unset and a set member numbered 0 would all leave as 0, and 0 unwraps to null, so a caller
// cannot get an unset value from a number.
@end

@interface YQDResourceLinkTypeWrapper ()
+ (YQDResourceLinkType)wrapClipResourceLinkType:(zubsdk::clip::ResourceLinkType*)value;
+ (std::unique_ptr<zubsdk::clip::ResourceLinkType>)unwrapClipResourceLinkType:(YQDResourceLinkType)value;
// A set type numbered 0 leaves as 0, just as an unset one does, and 0 comes back unset.
@end

@interface YQDScheduleStatusWrapper ()
+ (YQDScheduleStatus)wrapScheduleStatus:(zubsdk::clip::ScheduleStatus*)value;
+ (std::unique_ptr<zubsdk::clip::ScheduleStatus>)unwrapScheduleStatus:(YQDScheduleStatus)value;
@end

@interface YQDSystemSoftwareUpdateStateWrapper ()
+ (YQDSystemSoftwareUpdateState)wrapSystemSoftwareUpdateState:(zubsdk_ios::SystemSoftwareUpdateStateValue*)value;
+ (std::unique_ptr<zubsdk_ios::SystemSoftwareUpdateStateValue>)unwrapSystemSoftwareUpdateState:(YQDSystemSoftwareUpdateState)value;
@end

@interface YQDSystemSoftwareUpdateVersionWrapper ()
+ (YQDSystemSoftwareUpdateVersion)wrapSystemSoftwareUpdateVersion:(zubsdk_ios::SystemSoftwareUpdateVersionValue*)value;
+ (std::unique_ptr<zubsdk_ios::SystemSoftwareUpdateVersionValue>)unwrapSystemSoftwareUpdateVersion:(YQDSystemSoftwareUpdateVersion)value;
// As with the connection state, -1 covers both null and unset and unwraps to null. The update
// state above keeps them apart as -1 and 0.
@end
