// The numbers the SDK passes to and from an application, as typed
// enumerations: connection types, domain types (the kinds of model objects),
// bridge-state cache types, queue cache types, connection events and
// bridge-state events. Each member has the value of the core's member of the
// same name, so a number crosses unchanged both ways; the binding checks
// that at compile time.
//
// YQD_UNAVAILABLE marks what an application must not call (GNUstep base
// defines NS_UNAVAILABLE as nothing).
#pragma once

#import <Foundation/Foundation.h>

#define YQD_UNAVAILABLE __attribute__((unavailable))

// Which connections an operation may use, and in which order.
typedef NS_ENUM(int, YQDBridgeConnectionType) {
  YQDBridgeConnectionTypeNone = 0,
  YQDBridgeConnectionTypeLocal = 1,
  YQDBridgeConnectionTypeRemote = 2,
  YQDBridgeConnectionTypeLocalRemote = 3,  // local, then remote
  YQDBridgeConnectionTypeRemoteLocal = 4,  // remote, then local
};

// The kinds of model objects (YQDDomainObject's domainType, the type
// arguments of the bridge state's getters). A kind includes the kinds it
// derives from: a light source is a light is a device.
typedef NS_ENUM(int, YQDDomainType) {
  YQDDomainTypeUnknown = 0,
  YQDDomainTypeDomainObject = 1,
  YQDDomainTypeClipResponse = 2,
  YQDDomainTypeError = 3,
  YQDDomainTypeClipError = 4,
  YQDDomainTypeHttpError = 5,
  YQDDomainTypeHttpRequestError = 6,
  YQDDomainTypePortalConnectionError = 7,
  YQDDomainTypePushNotificationError = 8,
  YQDDomainTypeSdkError = 9,
  YQDDomainTypeBridgeVersion = 11,
  YQDDomainTypeRemoteBridge = 12,
  YQDDomainTypeResource = 21,
  YQDDomainTypeDevice = 22,
  YQDDomainTypeCompoundDevice = 23,
  YQDDomainTypeDeviceSearchStatus = 24,
  YQDDomainTypeWhitelistEntry = 101,
  YQDDomainTypeGroup = 102,
  YQDDomainTypeScene = 103,
  YQDDomainTypeRule = 104,
  YQDDomainTypeAction = 106,
  YQDDomainTypeSchedule = 107,
  YQDDomainTypeTimer = 108,
  YQDDomainTypeSceneAppData = 109,
  YQDDomainTypeResourceLink = 110,
  YQDDomainTypeTimezones = 111,
  YQDDomainTypeCapabilities = 112,
  YQDDomainTypeResourceCapabilities = 113,
  YQDDomainTypeSceneCapabilities = 114,
  YQDDomainTypeSensorCapabilities = 115,
  YQDDomainTypeRuleCapabilities = 116,
  YQDDomainTypeLightGroup = 121,
  YQDDomainTypeLuminaireGroup = 122,
  YQDDomainTypeLightSourceGroup = 123,
  YQDDomainTypeSceneAction = 141,
  YQDDomainTypeLightAction = 142,
  YQDDomainTypeClipAction = 143,
  YQDDomainTypeClipCondition = 144,
  YQDDomainTypeGroupState = 161,
  YQDDomainTypeBridge = 201,
  YQDDomainTypeLight = 202,
  YQDDomainTypeSensor = 203,
  YQDDomainTypeSwitch = 204,
  YQDDomainTypeOpenCloseSensor = 231,
  YQDDomainTypeGenericFlagSensor = 232,
  YQDDomainTypeGenericStatusSensor = 233,
  YQDDomainTypePresenceSensor = 234,
  YQDDomainTypeGeofenceSensor = 235,
  YQDDomainTypeTemperatureSensor = 236,
  YQDDomainTypeHumiditySensor = 237,
  YQDDomainTypeDaylightSensor = 238,
  YQDDomainTypeLightLevelSensor = 239,
  YQDDomainTypeMultiSourceLuminaire = 251,
  YQDDomainTypeLightSource = 252,
  YQDDomainTypeFactoryLuminaire = 253,
  YQDDomainTypeUserCreatedLuminaire = 254,
  YQDDomainTypeCompoundLight = 255,
  YQDDomainTypeCompoundSensor = 256,
  YQDDomainTypePresenceLightLevelTemperatureSensor = 257,
  YQDDomainTypeDeviceState = 300,
  YQDDomainTypeBridgeState = 301,
  YQDDomainTypeLightState = 302,
  YQDDomainTypeSensorState = 303,
  YQDDomainTypeSwitchState = 304,
  YQDDomainTypeOpenCloseSensorState = 331,
  YQDDomainTypeGenericFlagSensorState = 332,
  YQDDomainTypeGenericStatusSensorState = 333,
  YQDDomainTypePresenceSensorState = 334,
  YQDDomainTypeGeofenceSensorState = 335,
  YQDDomainTypeTemperatureSensorState = 336,
  YQDDomainTypeHumiditySensorState = 337,
  YQDDomainTypeDaylightSensorState = 338,
  YQDDomainTypeLightLevelSensorState = 339,
  YQDDomainTypeDeviceConfiguration = 400,
  YQDDomainTypeBridgeConfiguration = 401,
  YQDDomainTypeLightConfiguration = 402,
  YQDDomainTypeSensorConfiguration = 403,
  YQDDomainTypeSwitchConfiguration = 404,
  YQDDomainTypeDimmableLightConfiguration = 411,
  YQDDomainTypeColorLightConfiguration = 412,
  YQDDomainTypeOpenCloseSensorConfiguration = 421,
  YQDDomainTypeGenericFlagSensorConfiguration = 422,
  YQDDomainTypeGenericStatusSensorConfiguration = 423,
  YQDDomainTypeGeofenceSensorConfiguration = 425,
  YQDDomainTypeTemperatureSensorConfiguration = 426,
  YQDDomainTypeHumiditySensorConfiguration = 427,
  YQDDomainTypeDaylightSensorConfiguration = 428,
  YQDDomainTypeLightLevelSensorConfiguration = 429,
  YQDDomainTypePresenceSensorConfiguration = 434,
  YQDDomainTypeBridgeConfigurationBackup = 440,
  YQDDomainTypeBridgeConfigurationNetwork = 441,
  YQDDomainTypeBridgeConfigurationPortal = 442,
  YQDDomainTypeBridgeConfigurationSoftwareUpdate = 443,
  YQDDomainTypeBridgeConfigurationTime = 444,
  YQDDomainTypeBridgeConfigurationVersion = 445,
  YQDDomainTypeBridgeConfigurationHomekit = 446,
};

// The parts of the bridge's state a heartbeat or a refresh reads.
typedef NS_ENUM(int, YQDBridgeStateCacheType) {
  YQDBridgeStateCacheTypeNone = -1,
  YQDBridgeStateCacheTypeFullConfig = 0,
  YQDBridgeStateCacheTypeBridgeConfig = 1,
  YQDBridgeStateCacheTypeLightsAndGroups = 2,
  YQDBridgeStateCacheTypeScenes = 3,
  YQDBridgeStateCacheTypeSensorsAndSwitches = 4,
  YQDBridgeStateCacheTypeRules = 5,
  YQDBridgeStateCacheTypeSchedulesAndTimers = 6,
  YQDBridgeStateCacheTypeResourceLinks = 7,
  YQDBridgeStateCacheTypeDeviceSearchStatus = 8,
};

// When the request queue writes an answered change into the bridge state.
typedef NS_ENUM(int, YQDQueueCacheType) {
  YQDQueueCacheTypeUnset = 0,
  YQDQueueCacheTypeAfterExecution = 1,
  YQDQueueCacheTypeDirect = 2,
  YQDQueueCacheTypeNone = 3,
};

// The events a connection reports to its observer.
typedef NS_ENUM(int, YQDConnectionEvent) {
  YQDConnectionEventNone = 0,
  YQDConnectionEventCouldNotConnect = 1,
  YQDConnectionEventConnected = 2,
  YQDConnectionEventNotAuthenticated = 3,
  YQDConnectionEventConnectionLost = 4,
  YQDConnectionEventConnectionRestored = 5,
  YQDConnectionEventDisconnected = 6,
  YQDConnectionEventAuthenticated = 7,
  YQDConnectionEventLinkButtonNotPressed = 8,
  YQDConnectionEventLoginRequired = 9,
  YQDConnectionEventTokenExpired = 10,
  YQDConnectionEventNoBridgeForPortalAccount = 11,
  YQDConnectionEventBridgeUniqueIdMismatch = 12,
  YQDConnectionEventRateLimitQuotaViolation = 13,
  YQDConnectionEventTokenUnknown = 14,
  YQDConnectionEventTokenBridgeMismatch = 15,
};

// The events the bridge state reports to its observers.
typedef NS_ENUM(int, YQDBridgeStateUpdatedEvent) {
  YQDBridgeStateUpdatedEventInitialized = 0,
  YQDBridgeStateUpdatedEventFullConfig = 1,
  YQDBridgeStateUpdatedEventBridgeConfig = 2,
  YQDBridgeStateUpdatedEventLightsAndGroups = 3,
  YQDBridgeStateUpdatedEventScenes = 4,
  YQDBridgeStateUpdatedEventSensorsAndSwitches = 5,
  YQDBridgeStateUpdatedEventRules = 6,
  YQDBridgeStateUpdatedEventSchedulesAndTimers = 7,
  YQDBridgeStateUpdatedEventResourceLinks = 8,
  YQDBridgeStateUpdatedEventDeviceSearchStatus = 9,
};
