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

#import "wrappers/objc/sensor/YQDSensor.h"

#ifdef __cplusplus
#include <memory>

#include "src/domain/object/device/sensor/environment/DaylightSensor.h"
#include "src/domain/object/device/sensor/environment/HumiditySensor.h"
#include "src/domain/object/device/sensor/environment/LightLevelSensor.h"
#include "src/domain/object/device/sensor/environment/TemperatureSensor.h"
#include "src/domain/object/device/sensor/generic/GenericFlagSensor.h"
#include "src/domain/object/device/sensor/generic/GenericStatusSensor.h"
#include "src/domain/object/device/sensor/generic/OpenCloseSensor.h"
#include "src/domain/object/device/sensor/presence/GeofenceSensor.h"
#include "src/domain/object/device/sensor/presence/PresenceSensor.h"
#include "src/domain/object/device/sensor/switch/Switch.h"

// The three members every class of the kinds has besides its initialiser.
#define YQD_SENSOR_KIND_MEMBERS(NAME)                                                               \
  -(id)initWithCpp##NAME : (std::shared_ptr<zubsdk::NAME>)object withParent : (YQDDomainObject*)parent; \
  -(std::shared_ptr<zubsdk::NAME>)cpp##NAME;                                                        \
  +(YQD##NAME*)wrap##NAME : (zubsdk::NAME*)object withParent : (YQDDomainObject*)parent disposable  \
      : (BOOL)disposable;
#else
#define YQD_SENSOR_KIND_MEMBERS(NAME)
#endif

// Sensors.
@interface YQDDaylightSensor : YQDSensor
- (id)initForTesting;
YQD_SENSOR_KIND_MEMBERS(DaylightSensor)
@end
@interface YQDHumiditySensor : YQDSensor
- (id)init;
YQD_SENSOR_KIND_MEMBERS(HumiditySensor)
@end
@interface YQDLightLevelSensor : YQDSensor
- (id)init;
YQD_SENSOR_KIND_MEMBERS(LightLevelSensor)
@end
@interface YQDTemperatureSensor : YQDSensor
- (id)init;
YQD_SENSOR_KIND_MEMBERS(TemperatureSensor)
@end
@interface YQDGenericFlagSensor : YQDSensor
- (id)init;
YQD_SENSOR_KIND_MEMBERS(GenericFlagSensor)
@end
@interface YQDGenericStatusSensor : YQDSensor
- (id)init;
YQD_SENSOR_KIND_MEMBERS(GenericStatusSensor)
@end
@interface YQDGeofenceSensor : YQDSensor
- (id)init;
YQD_SENSOR_KIND_MEMBERS(GeofenceSensor)
@end
@interface YQDPresenceSensor : YQDSensor
- (id)init;
YQD_SENSOR_KIND_MEMBERS(PresenceSensor)
@end
@interface YQDOpenCloseSensor : YQDSensor
- (id)init;
YQD_SENSOR_KIND_MEMBERS(OpenCloseSensor)
@end
@interface YQDSwitch : YQDSensor
- (id)init;
YQD_SENSOR_KIND_MEMBERS(Switch)
@end

// Configurations.
@interface YQDDaylightSensorConfiguration : YQDSensorConfiguration
// Write-only: the binding offers no way to read them back.
- (void)setLongitude:(NSString*)longitude;
- (void)setLatitude:(NSString*)latitude;
@property(nonatomic, retain) NSNumber* sunriseOffset;
@property(nonatomic, retain) NSNumber* sunsetOffset;
@property(nonatomic, readonly) NSNumber* configured;
YQD_SENSOR_KIND_MEMBERS(DaylightSensorConfiguration)
@end
@interface YQDHumiditySensorConfiguration : YQDSensorConfiguration
YQD_SENSOR_KIND_MEMBERS(HumiditySensorConfiguration)
@end
@interface YQDLightLevelSensorConfiguration : YQDSensorConfiguration
@property(nonatomic, retain) NSNumber* thresholdDark;
@property(nonatomic, retain) NSNumber* thresholdOffset;
YQD_SENSOR_KIND_MEMBERS(LightLevelSensorConfiguration)
@end
@interface YQDTemperatureSensorConfiguration : YQDSensorConfiguration
YQD_SENSOR_KIND_MEMBERS(TemperatureSensorConfiguration)
@end
@interface YQDGenericFlagSensorConfiguration : YQDSensorConfiguration
YQD_SENSOR_KIND_MEMBERS(GenericFlagSensorConfiguration)
@end
@interface YQDGenericStatusSensorConfiguration : YQDSensorConfiguration
YQD_SENSOR_KIND_MEMBERS(GenericStatusSensorConfiguration)
@end
@interface YQDGeofenceSensorConfiguration : YQDSensorConfiguration
@property(nonatomic, retain) NSNumber* radius;
@property(nonatomic, retain) NSString* device;
YQD_SENSOR_KIND_MEMBERS(GeofenceSensorConfiguration)
@end
@interface YQDPresenceSensorConfiguration : YQDSensorConfiguration
@property(nonatomic, retain) NSNumber* sensitivity;
@property(nonatomic, readonly) NSNumber* maximumSensitivity;
YQD_SENSOR_KIND_MEMBERS(PresenceSensorConfiguration)
@end
@interface YQDOpenCloseSensorConfiguration : YQDSensorConfiguration
YQD_SENSOR_KIND_MEMBERS(OpenCloseSensorConfiguration)
@end
@interface YQDSwitchConfiguration : YQDSensorConfiguration
YQD_SENSOR_KIND_MEMBERS(SwitchConfiguration)
@end

// States.
@interface YQDDaylightSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain) NSNumber* daylight;
YQD_SENSOR_KIND_MEMBERS(DaylightSensorState)
@end
@interface YQDHumiditySensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain) NSNumber* humidity;
YQD_SENSOR_KIND_MEMBERS(HumiditySensorState)
@end
@interface YQDLightLevelSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain) NSNumber* lightLevel;
@property(nonatomic, readonly) NSNumber* daylight;
@property(nonatomic, readonly) NSNumber* dark;
YQD_SENSOR_KIND_MEMBERS(LightLevelSensorState)
@end
@interface YQDTemperatureSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain) NSNumber* temperature;
YQD_SENSOR_KIND_MEMBERS(TemperatureSensorState)
@end
@interface YQDGenericFlagSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain) NSNumber* flag;
YQD_SENSOR_KIND_MEMBERS(GenericFlagSensorState)
@end
@interface YQDGenericStatusSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain) NSNumber* status;
YQD_SENSOR_KIND_MEMBERS(GenericStatusSensorState)
@end
@interface YQDGeofenceSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain) NSNumber* presence;
YQD_SENSOR_KIND_MEMBERS(GeofenceSensorState)
@end
@interface YQDPresenceSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain) NSNumber* presence;
YQD_SENSOR_KIND_MEMBERS(PresenceSensorState)
@end
@interface YQDOpenCloseSensorState : YQDSensorState
- (id)init;
@property(nonatomic, retain) NSNumber* open;
YQD_SENSOR_KIND_MEMBERS(OpenCloseSensorState)
@end
@interface YQDSwitchState : YQDSensorState
- (id)init;
// A YQDButtonEvent number; YQDButtonEventNoValue when absent.
@property(nonatomic) int buttonEvent;
YQD_SENSOR_KIND_MEMBERS(SwitchState)
@end
