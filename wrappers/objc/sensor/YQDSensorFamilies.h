// The ten sensor kinds, each with a sensor, a configuration and a state
// class derived from the bases of YQDSensor.h. Every class wraps the core
// class of the same name (YQDPresenceSensor wraps zubsdk::PresenceSensor) and
// has four members named after it: `init` (a new core object of the kind,
// owned by the wrapper alone; the daylight sensor has `initForTesting`
// instead), `initWithCppPresenceSensor:withParent:`, the typed accessor
// `cppPresenceSensor` (empty when the wrapped object is of another kind) and
// `wrapPresenceSensor:withParent:disposable:` (nil for null).
//
// A new sensor has its kind's CLIP type and sub type ("CLIPPresence", 0; the
// geofence "Geofence", -1; the daylight sensor of initForTesting none, -1)
// and no identifier, state or configuration. Every integer is in the units
// the bridge uses for it; nothing is scaled or checked. The daylight and
// light-level configurations keep the base description. A wrapper that holds
// no core object of its class reads nil and ignores writes.
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDSensor.h"

NS_ASSUME_NONNULL_BEGIN

// Sensors.
@interface YQDDaylightSensor : YQDSensor
- (id)initForTesting;
@end
@interface YQDHumiditySensor : YQDSensor
- (id)init;
@end
@interface YQDLightLevelSensor : YQDSensor
- (id)init;
@end
@interface YQDTemperatureSensor : YQDSensor
- (id)init;
@end
@interface YQDGenericFlagSensor : YQDSensor
- (id)init;
@end
@interface YQDGenericStatusSensor : YQDSensor
- (id)init;
@end
@interface YQDGeofenceSensor : YQDSensor
- (id)init;
@end
@interface YQDPresenceSensor : YQDSensor
- (id)init;
@end
@interface YQDOpenCloseSensor : YQDSensor
- (id)init;
@end
@interface YQDSwitch : YQDSensor
- (id)init;
@end

// Configurations.
@interface YQDDaylightSensorConfiguration : YQDSensorConfiguration
// Write-only: the binding offers no way to read them back.
- (void)setLongitude:(nullable NSString*)longitude;
- (void)setLatitude:(nullable NSString*)latitude;
@property(nonatomic, retain, nullable) NSNumber* sunriseOffset;
@property(nonatomic, retain, nullable) NSNumber* sunsetOffset;
@property(nonatomic, readonly, nullable) NSNumber* configured;
@end
@interface YQDHumiditySensorConfiguration : YQDSensorConfiguration
@end
@interface YQDLightLevelSensorConfiguration : YQDSensorConfiguration
@property(nonatomic, retain, nullable) NSNumber* thresholdDark;
@property(nonatomic, retain, nullable) NSNumber* thresholdOffset;
@end
@interface YQDTemperatureSensorConfiguration : YQDSensorConfiguration
@end
@interface YQDGenericFlagSensorConfiguration : YQDSensorConfiguration
@end
@interface YQDGenericStatusSensorConfiguration : YQDSensorConfiguration
@end
@interface YQDGeofenceSensorConfiguration : YQDSensorConfiguration
@property(nonatomic, retain, nullable) NSNumber* radius;
@property(nonatomic, retain, nullable) NSString* device;
@end
@interface YQDPresenceSensorConfiguration : YQDSensorConfiguration
@property(nonatomic, retain, nullable) NSNumber* sensitivity;
@property(nonatomic, readonly, nullable) NSNumber* maximumSensitivity;
@end
@interface YQDOpenCloseSensorConfiguration : YQDSensorConfiguration
@end
@interface YQDSwitchConfiguration : YQDSensorConfiguration
@end

// States.
@interface YQDDaylightSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain, nullable) NSNumber* daylight;
@end
@interface YQDHumiditySensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain, nullable) NSNumber* humidity;
@end
@interface YQDLightLevelSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain, nullable) NSNumber* lightLevel;
@property(nonatomic, readonly, nullable) NSNumber* daylight;
@property(nonatomic, readonly, nullable) NSNumber* dark;
@end
@interface YQDTemperatureSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain, nullable) NSNumber* temperature;
@end
@interface YQDGenericFlagSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain, nullable) NSNumber* flag;
@end
@interface YQDGenericStatusSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain, nullable) NSNumber* status;
@end
@interface YQDGeofenceSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain, nullable) NSNumber* presence;
@end
@interface YQDPresenceSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain, nullable) NSNumber* presence;
@end
@interface YQDOpenCloseSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain, nullable) NSNumber* open;
@end
@interface YQDSwitchState : YQDSensorState
- (id)init;
// A YQDButtonEvent number; YQDButtonEventNoValue when absent.
@property(nonatomic) int buttonEvent;
@end

NS_ASSUME_NONNULL_END
