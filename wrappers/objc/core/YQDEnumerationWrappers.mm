#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"

// Constant string literals: they need no initialiser, so nothing runs when
// the library is loaded (a message sent that early crashes on this runtime).
NSString* const YQDClipAttributeOn = @"on";
NSString* const YQDClipAttributeBattery = @"battery";
NSString* const YQDClipAttributeAlert = @"alert";
NSString* const YQDClipAttributeUsertest = @"usertest";
NSString* const YQDClipAttributeURL = @"url";
NSString* const YQDClipAttributeLedIndication = @"ledindication";
NSString* const YQDClipAttributeLongitude = @"long";
NSString* const YQDClipAttributeLatitude = @"lat";
NSString* const YQDClipAttributeSunriseOffset = @"sunriseoffset";
NSString* const YQDClipAttributeSunsetOffset = @"sunsetoffset";
NSString* const YQDClipAttributeConfigured = @"configured";
NSString* const YQDClipAttributeRadius = @"radius";
NSString* const YQDClipAttributeDevice = @"device";
NSString* const YQDClipAttributeSensitivity = @"sensitivity";
NSString* const YQDClipAttributeMaximumSensitivity = @"sensitivitymax";
NSString* const YQDClipAttributeThresholdDark = @"tholddark";
NSString* const YQDClipAttributeThresholdOffset = @"tholdoffset";

NSString* const YQDSUPPORTEDFEATURE_SCENES = @"SCENES";
NSString* const YQDSUPPORTEDFEATURE_EFFECTS = @"EFFECTS";
NSString* const YQDSUPPORTEDFEATURE_DEEP_DIMMING = @"DEEP_DIMMING";
NSString* const YQDSUPPORTEDFEATURE_STREAM_RENDERING = @"STREAM_RENDERING";
NSString* const YQDSUPPORTEDFEATURE_STREAM_PROXYING = @"STREAM_PROXYING";

@implementation YQDAlertModeWrapper
+ (YQDAlertMode)wrapClipAlertMode:(zubsdk::clip::Alert*)value {
  return static_cast<YQDAlertMode>(zubsdk_ios::AlertModeConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk::clip::Alert>)unwrapClipAlertMode:(YQDAlertMode)value {
  return zubsdk_ios::AlertModeConversion::unwrap(value);
}
@end

@implementation YQDBridgeBackupErrorCodeWrapper
+ (YQDBridgeBackupErrorCode)wrapClipBridgeBackupErrorCode:(zubsdk::clip::BridgeBackupErrorCode*)value {
  return static_cast<YQDBridgeBackupErrorCode>(zubsdk_ios::BridgeBackupErrorCodeConversion::wrap(value));
}
@end

@implementation YQDBridgeBackupStatusWrapper
+ (YQDBridgeBackupStatus)wrapClipBridgeBackupStatus:(zubsdk::clip::BridgeBackupStatus*)value {
  return static_cast<YQDBridgeBackupStatus>(zubsdk_ios::BridgeBackupStatusConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk::clip::BridgeBackupStatus>)unwrapClipBridgeBackupStatus:(YQDBridgeBackupStatus)value {
  return zubsdk_ios::BridgeBackupStatusConversion::unwrap(value);
}
@end

@implementation YQDButtonEventWrapper
+ (YQDButtonEvent)wrapClipButtonEvent:(const zubsdk::clip::ButtonEvent*)value {
  return static_cast<YQDButtonEvent>(zubsdk_ios::ButtonEventConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk::clip::ButtonEvent>)unwrapClipButtonEvent:(YQDButtonEvent)value {
  return zubsdk_ios::ButtonEventConversion::unwrap(value);
}
@end

@implementation YQDClipErrorTypeWrapper
+ (YQDClipErrorType)wrapClipErrorType:(zubsdk::clip::ErrorType*)value {
  return static_cast<YQDClipErrorType>(zubsdk_ios::ClipErrorTypeConversion::wrap(value));
}
@end

@implementation YQDConnectionStateWrapper
+ (YQDConnectionState)wrapConnectionState:(const zubsdk::clip::ConnectionState*)value {
  return static_cast<YQDConnectionState>(zubsdk_ios::ConnectionStateConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk::clip::ConnectionState>)unwrapConnectionState:(YQDConnectionState)value {
  return zubsdk_ios::ConnectionStateConversion::unwrap(value);
}
@end

@implementation YQDDeviceSoftwareUpdateStateWrapper
+ (YQDDeviceSoftwareUpdateState)wrapDeviceSoftwareUpdateState:(zubsdk_ios::DeviceSoftwareUpdateStateValue*)value {
  return static_cast<YQDDeviceSoftwareUpdateState>(zubsdk_ios::DeviceSoftwareUpdateStateConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk_ios::DeviceSoftwareUpdateStateValue>)unwrapDeviceSoftwareUpdateState:(YQDDeviceSoftwareUpdateState)value {
  return zubsdk_ios::DeviceSoftwareUpdateStateConversion::unwrap(value);
}
@end

@implementation YQDGroupClassWrapper
+ (YQDGroupClass)wrapClipGroupClass:(zubsdk::clip::GroupClass*)value {
  return static_cast<YQDGroupClass>(zubsdk_ios::GroupClassConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk::clip::GroupClass>)unwrapClipGroupClass:(YQDGroupClass)value {
  return zubsdk_ios::GroupClassConversion::unwrap(value);
}
@end

@implementation YQDGroupTypeWrapper
+ (YQDGroupType)wrapClipGroupType:(zubsdk::clip::GroupType*)value {
  return static_cast<YQDGroupType>(zubsdk_ios::GroupTypeConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk::clip::GroupType>)unwrapClipGroupType:(YQDGroupType)value {
  return zubsdk_ios::GroupTypeConversion::unwrap(value);
}
@end

@implementation YQDLightColorModeWrapper
+ (YQDLightColorMode)wrapLightColorMode:(zubsdk::clip::ColorMode*)value {
  return static_cast<YQDLightColorMode>(zubsdk_ios::LightColorModeConversion::wrap(value));
}
@end

@implementation YQDLightEffectModeWrapper
+ (YQDLightEffectMode)wrapLightEffectMode:(zubsdk::clip::Effect*)value {
  return static_cast<YQDLightEffectMode>(zubsdk_ios::LightEffectModeConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk::clip::Effect>)unwrapLightEffectMode:(YQDLightEffectMode)value {
  return zubsdk_ios::LightEffectModeConversion::unwrap(value);
}
@end

@implementation YQDLightModeWrapper
+ (YQDLightMode)wrapClipLightMode:(zubsdk::clip::LightMode*)value {
  return static_cast<YQDLightMode>(zubsdk_ios::LightModeConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk::clip::LightMode>)unwrapClipLightMode:(YQDLightMode)value {
  return zubsdk_ios::LightModeConversion::unwrap(value);
}
@end

@implementation YQDPortalConnectionStateWrapper
+ (YQDPortalConnectionState)wrapPortalConnectionState:(zubsdk::clip::PortalConnectionState*)value {
  return static_cast<YQDPortalConnectionState>(zubsdk_ios::PortalConnectionStateConversion::wrap(value));
}
@end

@implementation YQDProxyModeWrapper
+ (YQDProxyMode)wrapClipProxyMode:(zubsdk::clip::ProxyMode*)value {
  return static_cast<YQDProxyMode>(zubsdk_ios::ProxyModeConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk::clip::ProxyMode>)unwrapClipProxyMode:(YQDProxyMode)value {
  return zubsdk_ios::ProxyModeConversion::unwrap(value);
}
@end

@implementation YQDResourceLinkTypeWrapper
+ (YQDResourceLinkType)wrapClipResourceLinkType:(zubsdk::clip::ResourceLinkType*)value {
  return static_cast<YQDResourceLinkType>(zubsdk_ios::ResourceLinkTypeConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk::clip::ResourceLinkType>)unwrapClipResourceLinkType:(YQDResourceLinkType)value {
  return zubsdk_ios::ResourceLinkTypeConversion::unwrap(value);
}
@end

@implementation YQDScheduleStatusWrapper
+ (YQDScheduleStatus)wrapScheduleStatus:(zubsdk::clip::ScheduleStatus*)value {
  return static_cast<YQDScheduleStatus>(zubsdk_ios::ScheduleStatusConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk::clip::ScheduleStatus>)unwrapScheduleStatus:(YQDScheduleStatus)value {
  return zubsdk_ios::ScheduleStatusConversion::unwrap(value);
}
@end

@implementation YQDSystemSoftwareUpdateStateWrapper
+ (YQDSystemSoftwareUpdateState)wrapSystemSoftwareUpdateState:(zubsdk_ios::SystemSoftwareUpdateStateValue*)value {
  return static_cast<YQDSystemSoftwareUpdateState>(zubsdk_ios::SystemSoftwareUpdateStateConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk_ios::SystemSoftwareUpdateStateValue>)unwrapSystemSoftwareUpdateState:(YQDSystemSoftwareUpdateState)value {
  return zubsdk_ios::SystemSoftwareUpdateStateConversion::unwrap(value);
}
@end

@implementation YQDSystemSoftwareUpdateVersionWrapper
+ (YQDSystemSoftwareUpdateVersion)wrapSystemSoftwareUpdateVersion:(zubsdk_ios::SystemSoftwareUpdateVersionValue*)value {
  return static_cast<YQDSystemSoftwareUpdateVersion>(zubsdk_ios::SystemSoftwareUpdateVersionConversion::wrap(value));
}
+ (std::unique_ptr<zubsdk_ios::SystemSoftwareUpdateVersionValue>)unwrapSystemSoftwareUpdateVersion:(YQDSystemSoftwareUpdateVersion)value {
  return zubsdk_ios::SystemSoftwareUpdateVersionConversion::unwrap(value);
}
@end
