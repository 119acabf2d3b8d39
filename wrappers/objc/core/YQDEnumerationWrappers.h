// Enumeration wrappers: each core enumeration attribute crosses to
// Objective-C as a plain integer. A wrapper reserves a no-value number (the
// core has no value object) and an unset number (the value object is unset);
// every other number is a member's own core number, passed unchecked both
// ways. Where a member's number equals the unset number (NONE of the schedule
// status, for example), both read the same and writing it back gives the
// unset value.
//
// The light effect is the one exception to "the core's own number": its
// members cross as YQDLightEffectModeNone (2) and YQDLightEffectModeColorLoop
// (3), since 0 and 1 stand for no value and unset.
//
// The wrappers' wrap and unwrap class methods take and answer core values:
// they are the binding's (YQDEnumerationWrappers+Private.h), and no instances
// are made. Callable from any thread. The unwrap methods answer a new core
// value that the caller owns (null for no value).
#pragma once

#import <Foundation/Foundation.h>

#import "YQDTypes.h"

// Gives an application named numbers for the core's enumeration attributes, empty wrapper classes
// that the binding extends with the conversions, and string constants for sensor-configuration
// names and light features. A core value passes through its wrapper class's wrap method and
// arrives as an int32_t; a number written by the application returns through unwrap. The reserved
// numbers differ between enumerations, so 0 or -1 has a meaning only together with its type.
// Nothing here holds state, and no call order is needed.
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(int32_t, YQDAlertMode) {
  // No value is 0 here, not the -1 that most of these enumerations use, so a zero-initialised
  // variable reads as "no value" rather than unset. Unset and None are both 1: a switch may label
  // only one of them, as duplicate case values do not compile.
  YQDAlertModeNoValue = 0,
  YQDAlertModeUnset = 1,
  YQDAlertModeNone = 1,
  YQDAlertModeSelect = 2,
  YQDAlertModeLSelect = 3,
};

// A reading of 0 does not prove that the core reported None, because an unset value object gives
// the same number. Only -1 tells that there was no value object.
typedef NS_ENUM(int32_t, YQDBridgeBackupErrorCode) {
  YQDBridgeBackupErrorCodeNoValue = -1,
  YQDBridgeBackupErrorCodeUnset = 0,
  YQDBridgeBackupErrorCodeNone = 0,
  YQDBridgeBackupErrorCodeExportFailed = 1,
  YQDBridgeBackupErrorCodeImportFailed = 2,
};

// Idle is 1, not 0. A test for an idle bridge must compare with Idle, since 0 also covers a status
// that was never set.
typedef NS_ENUM(int32_t, YQDBridgeBackupStatus) {
  YQDBridgeBackupStatusNoValue = -1,
  YQDBridgeBackupStatusUnset = 0,
  YQDBridgeBackupStatusNone = 0,
  YQDBridgeBackupStatusIdle = 1,
  YQDBridgeBackupStatusStartMigration = 2,
  YQDBridgeBackupStatusFilereadyDisabled = 3,
  YQDBridgeBackupStatusPrepareRestore = 4,
  YQDBridgeBackupStatusRestoring = 5,
};

// The numbers are sparse, so they cannot serve as array indexes. Dimmer events follow a pattern:
// thousands give the button (1 on, 2 brightness up, 3 brightness down, 4 off) and the last digit
// the phase (0 initial press, 1 still pressed, 2 release, 3 long release). For example, 3002 is 3
// * 1000 + 2, the release of brightness down. The scene, toggle and numbered-button events lie
// outside this pattern.
typedef NS_ENUM(int32_t, YQDButtonEvent) {
  YQDButtonEventNoValue = -1,
  YQDButtonEventUnset = 0,
  YQDButtonEventUnknown = 0,
  YQDButtonEventScene1 = 16,
  YQDButtonEventScene2 = 17,
  YQDButtonEventScene3 = 18,
  YQDButtonEventScene4 = 19,
  YQDButtonEventScene5 = 20,
  YQDButtonEventScene6 = 21,
  YQDButtonEventScene7 = 22,
  YQDButtonEventScene8 = 23,
  YQDButtonEventToggle = 34,
  YQDButtonEventPressButton1 = 98,
  YQDButtonEventReleaseButton1 = 99,
  YQDButtonEventPressButton2 = 100,
  YQDButtonEventReleaseButton2 = 101,
  YQDButtonEventDimmerOnInitialPress = 1000,
  YQDButtonEventDimmerOnStillPressed = 1001,
  YQDButtonEventDimmerOnRelease = 1002,
  YQDButtonEventDimmerOnReleaseLong = 1003,
  YQDButtonEventDimmerBrightnessUpInitialPress = 2000,
  YQDButtonEventDimmerBrightnessUpStillPressed = 2001,
  YQDButtonEventDimmerBrightnessUpRelease = 2002,
  YQDButtonEventDimmerBrightnessUpReleaseLong = 2003,
  YQDButtonEventDimmerBrightnessDownInitialPress = 3000,
  YQDButtonEventDimmerBrightnessDownStillPressed = 3001,
  YQDButtonEventDimmerBrightnessDownRelease = 3002,
  YQDButtonEventDimmerBrightnessDownReleaseLong = 3003,
  YQDButtonEventDimmerOffInitialPress = 4000,
  YQDButtonEventDimmerOffStillPressed = 4001,
  YQDButtonEventDimmerOffRelease = 4002,
  YQDButtonEventDimmerOffReleaseLong = 4003,
};

// Only the reserved numbers have names. An actual error number arrives as a value without an
// enumerator, which the fixed int32_t type can hold, so a switch over this type needs a default
// branch.
typedef NS_ENUM(int32_t, YQDClipErrorType) {
  YQDClipErrorTypeNoValue = -1,
  YQDClipErrorTypeUnset = 0,
};

// Unset shares -1 with no value, so the two cannot be told apart after wrapping. This leaves 0
// free for Disconnected: a zero-initialised variable therefore claims a real state, not a missing
// one.
typedef NS_ENUM(int32_t, YQDConnectionState) {
  YQDConnectionStateNoValue = -1,
  YQDConnectionStateUnset = -1,
  YQDConnectionStateDisconnected = 0,
  YQDConnectionStateConnected = 1,
};

// Not interchangeable with YQDSystemSoftwareUpdateState, although member names recur: 2 is
// NoUpdates here but Transferring there. Casting between the two changes the meaning without a
// compile error.
typedef NS_ENUM(int32_t, YQDDeviceSoftwareUpdateState) {
  YQDDeviceSoftwareUpdateStateNoValue = -1,
  YQDDeviceSoftwareUpdateStateUnset = 0,
  YQDDeviceSoftwareUpdateStateUnknown = 0,
  YQDDeviceSoftwareUpdateStateNotUpdatable = 1,
  YQDDeviceSoftwareUpdateStateNoUpdates = 2,
  YQDDeviceSoftwareUpdateStateTransferring = 3,
  YQDDeviceSoftwareUpdateStateReadyToInstall = 4,
  YQDDeviceSoftwareUpdateStateInstalling = 5,
  YQDDeviceSoftwareUpdateStateBatteryLow = 6,
  YQDDeviceSoftwareUpdateStateImageRejected = 7,
  YQDDeviceSoftwareUpdateStateError = 8,
};

// None and Other are distinct: 0 is also the unset number, while 21 is a member of its own and
// keeps its meaning when written back.
typedef NS_ENUM(int32_t, YQDGroupClass) {
  YQDGroupClassNoValue = -1,
  YQDGroupClassUnset = 0,
  YQDGroupClassNone = 0,
  YQDGroupClassLivingRoom = 1,
  YQDGroupClassKitchen = 2,
  YQDGroupClassDining = 3,
  YQDGroupClassBedroom = 4,
  YQDGroupClassKidsBedroom = 5,
  YQDGroupClassBathroom = 6,
  YQDGroupClassNursery = 7,
  YQDGroupClassRecreation = 8,
  YQDGroupClassOffice = 9,
  YQDGroupClassGym = 10,
  YQDGroupClassHallway = 11,
  YQDGroupClassToilet = 12,
  YQDGroupClassFrontDoor = 13,
  YQDGroupClassGarage = 14,
  YQDGroupClassTerrace = 15,
  YQDGroupClassGarden = 16,
  YQDGroupClassDriveway = 17,
  YQDGroupClassCarport = 18,
  YQDGroupClassTV = 19,
  YQDGroupClassFree = 20,
  YQDGroupClassOther = 21,
};

// Unset coincides with a real kind, LightGroup. A group whose type was never set thus reads as a
// light group, so 0 alone is no proof of the kind.
typedef NS_ENUM(int32_t, YQDGroupType) {
  YQDGroupTypeNoValue = -1,
  YQDGroupTypeUnset = 0,
  YQDGroupTypeLightGroup = 0,
  YQDGroupTypeLightSource = 1,
  YQDGroupTypeLuminaire = 2,
  YQDGroupTypeRoom = 3,
  YQDGroupTypeEntertainment = 4,
};

// No member shares 0, so unset stays distinguishable from each of the three colour modes.
typedef NS_ENUM(int32_t, YQDLightColorMode) {
  YQDLightColorModeNoValue = -1,
  YQDLightColorModeUnset = 0,
  YQDLightColorModeHueSaturation = 1,
  YQDLightColorModeXY = 2,
  YQDLightColorModeColorTemperature = 3,
};

// Unlike YQDAlertMode, None has a number apart from Unset, so "no effect" survives a round trip: 2
// comes back as None, while 1 means that no effect was set.
typedef NS_ENUM(int32_t, YQDLightEffectMode) {
  YQDLightEffectModeNoValue = 0,
  YQDLightEffectModeUnset = 1,
  YQDLightEffectModeNone = 2,
  YQDLightEffectModeColorLoop = 3,
};

typedef NS_ENUM(int32_t, YQDLightMode) {
  YQDLightModeNoValue = -1,
  YQDLightModeUnset = 0,
  YQDLightModeNone = 0,
  YQDLightModeHomeAutomation = 1,
  YQDLightModeStreaming = 2,
};

// Numbered differently from YQDConnectionState: 1 is Disconnected here but Connected there, and
// Connected is 3 here. Compare each state only with members of its own type.
typedef NS_ENUM(int32_t, YQDPortalConnectionState) {
  YQDPortalConnectionStateNoValue = -1,
  YQDPortalConnectionStateUnset = 0,
  YQDPortalConnectionStateNone = 0,
  YQDPortalConnectionStateDisconnected = 1,
  YQDPortalConnectionStateConnecting = 2,
  YQDPortalConnectionStateConnected = 3,
};

// No value, unset and None all share 0, so a reader learns only whether the mode is Auto, Manual
// or neither. A switch can label just one of the three names.
typedef NS_ENUM(int32_t, YQDProxyMode) {
  YQDProxyModeNoValue = 0,
  YQDProxyModeUnset = 0,
  YQDProxyModeNone = 0,
  YQDProxyModeAuto = 1,
  YQDProxyModeManual = 2,
};

typedef NS_ENUM(int32_t, YQDResourceLinkType) {
  YQDResourceLinkTypeNoValue = -1,
  YQDResourceLinkTypeUnset = 0,
  YQDResourceLinkTypeNone = 0,
  YQDResourceLinkTypeLink = 1,
};

typedef NS_ENUM(int32_t, YQDScheduleStatus) {
  YQDScheduleStatusNoValue = -1,
  YQDScheduleStatusUnset = 0,
  YQDScheduleStatusNone = 0,
  YQDScheduleStatusEnabled = 1,
  YQDScheduleStatusDisabled = 2,
  YQDScheduleStatusErrors = 3,
};

// Readiness has two numbers, 3 when any update is ready and 4 when all are. A test for one of them
// misses the other.
typedef NS_ENUM(int32_t, YQDSystemSoftwareUpdateState) {
  YQDSystemSoftwareUpdateStateNoValue = -1,
  YQDSystemSoftwareUpdateStateUnset = 0,
  YQDSystemSoftwareUpdateStateUnknown = 0,
  YQDSystemSoftwareUpdateStateNoUpdates = 1,
  YQDSystemSoftwareUpdateStateTransferring = 2,
  YQDSystemSoftwareUpdateStateAnyReadyToInstall = 3,
  YQDSystemSoftwareUpdateStateAllReadyToInstall = 4,
  YQDSystemSoftwareUpdateStateInstalling = 5,
};

// The numbers run one below the version in the name: V1 is 0 and V2 is 1. A zero-initialised
// variable therefore means V1, and missing or unset is -1 for both.
typedef NS_ENUM(int32_t, YQDSystemSoftwareUpdateVersion) {
  YQDSystemSoftwareUpdateVersionNoValue = -1,
  YQDSystemSoftwareUpdateVersionUnset = -1,
  YQDSystemSoftwareUpdateVersionV1 = 0,
  YQDSystemSoftwareUpdateVersionV2 = 1,
};

// The class is only a namespace for class methods that the private header declares, so an
// application importing this header sees no conversion to call. Marking init and new unavailable
// turns a direct attempt to make an instance into a compile error; the wrapper classes below
// follow the same shape.
@interface YQDAlertModeWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDBridgeBackupErrorCodeWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDBridgeBackupStatusWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDButtonEventWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDClipErrorTypeWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDConnectionStateWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDDeviceSoftwareUpdateStateWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDGroupClassWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDGroupTypeWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDLightColorModeWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDLightEffectModeWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDLightModeWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDPortalConnectionStateWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDProxyModeWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDResourceLinkTypeWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDScheduleStatusWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDSystemSoftwareUpdateStateWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDSystemSoftwareUpdateVersionWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

// The CLIP names of sensor-configuration attributes.
extern NSString* const YQDClipAttributeOn;
// These constants fix the pointer, not a promise that equal text has the same address. Compare a
// received name with isEqualToString:, not with ==.
extern NSString* const YQDClipAttributeBattery;
extern NSString* const YQDClipAttributeAlert;
extern NSString* const YQDClipAttributeUsertest;
extern NSString* const YQDClipAttributeURL;
extern NSString* const YQDClipAttributeLedIndication;
extern NSString* const YQDClipAttributeLongitude;
extern NSString* const YQDClipAttributeLatitude;
extern NSString* const YQDClipAttributeSunriseOffset;
extern NSString* const YQDClipAttributeSunsetOffset;
extern NSString* const YQDClipAttributeConfigured;
extern NSString* const YQDClipAttributeRadius;
extern NSString* const YQDClipAttributeDevice;
extern NSString* const YQDClipAttributeSensitivity;
extern NSString* const YQDClipAttributeMaximumSensitivity;
extern NSString* const YQDClipAttributeThresholdDark;
extern NSString* const YQDClipAttributeThresholdOffset;

// The light features the device catalogue lists for a light model.
extern NSString* const YQDSUPPORTEDFEATURE_SCENES;
// Features are strings rather than enumeration numbers, so they do not pass through a wrapper
// class and have no reserved no-value or unset form.
extern NSString* const YQDSUPPORTEDFEATURE_EFFECTS;
extern NSString* const YQDSUPPORTEDFEATURE_DEEP_DIMMING;
extern NSString* const YQDSUPPORTEDFEATURE_STREAM_RENDERING;
extern NSString* const YQDSUPPORTEDFEATURE_STREAM_PROXYING;

// Closes the region opened above, in which plain object pointers such as the string constants
// count as nonnull. Keep new declarations before this line, or they lose that default.
NS_ASSUME_NONNULL_END
