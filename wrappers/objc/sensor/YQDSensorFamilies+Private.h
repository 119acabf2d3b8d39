// The C++ side of YQDSensorFamilies.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/sensor/YQDSensorFamilies.h"
#import "wrappers/objc/sensor/YQDSensor+Private.h"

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
#define YQD_SENSOR_KIND_MEMBERS(NAME)                                                                   \
  -(id)initWithCpp##NAME : (std::shared_ptr<zubsdk::NAME>)object withParent : (YQDDomainObject*)parent; \
  -(std::shared_ptr<zubsdk::NAME>)cpp##NAME;                                                            \
  +(YQD##NAME*)wrap##NAME : (zubsdk::NAME*)object withParent : (YQDDomainObject*)parent disposable      \
      : (BOOL)disposable;

// The macro argument is pasted into the selectors, the core type and the wrapper type alike, so it
// must be the extension's class name without YQD: DaylightSensor here declares
// initWithCppDaylightSensor:withParent:, cppDaylightSensor and
// wrapDaylightSensor:withParent:disposable:, the last returning YQDDaylightSensor. A mismatched
// pair would still compile as a declaration, but would put another kind's members on the class.
// Because the kind is part of each selector, these members stand beside the inherited cppSensor
// and wrapSensor:withParent:disposable: and do not override them. These are class extensions, so
// the bodies belong in each class's main @implementation. The macro supplies its own semicolons,
// so its uses take none.
@interface YQDDaylightSensor ()
YQD_SENSOR_KIND_MEMBERS(DaylightSensor)
@end
@interface YQDHumiditySensor ()
YQD_SENSOR_KIND_MEMBERS(HumiditySensor)
@end
@interface YQDLightLevelSensor ()
YQD_SENSOR_KIND_MEMBERS(LightLevelSensor)
@end
@interface YQDTemperatureSensor ()
YQD_SENSOR_KIND_MEMBERS(TemperatureSensor)
@end
@interface YQDGenericFlagSensor ()
YQD_SENSOR_KIND_MEMBERS(GenericFlagSensor)
@end
@interface YQDGenericStatusSensor ()
YQD_SENSOR_KIND_MEMBERS(GenericStatusSensor)
@end
@interface YQDGeofenceSensor ()
YQD_SENSOR_KIND_MEMBERS(GeofenceSensor)
@end
@interface YQDPresenceSensor ()
YQD_SENSOR_KIND_MEMBERS(PresenceSensor)
@end
@interface YQDOpenCloseSensor ()
YQD_SENSOR_KIND_MEMBERS(OpenCloseSensor)
@end
@interface YQDSwitch ()
YQD_SENSOR_KIND_MEMBERS(Switch)
@end
@interface YQDDaylightSensorConfiguration ()
YQD_SENSOR_KIND_MEMBERS(DaylightSensorConfiguration)
@end
@interface YQDHumiditySensorConfiguration ()
YQD_SENSOR_KIND_MEMBERS(HumiditySensorConfiguration)
@end
@interface YQDLightLevelSensorConfiguration ()
YQD_SENSOR_KIND_MEMBERS(LightLevelSensorConfiguration)
@end
@interface YQDTemperatureSensorConfiguration ()
YQD_SENSOR_KIND_MEMBERS(TemperatureSensorConfiguration)
@end
@interface YQDGenericFlagSensorConfiguration ()
YQD_SENSOR_KIND_MEMBERS(GenericFlagSensorConfiguration)
@end
@interface YQDGenericStatusSensorConfiguration ()
YQD_SENSOR_KIND_MEMBERS(GenericStatusSensorConfiguration)
@end
@interface YQDGeofenceSensorConfiguration ()
YQD_SENSOR_KIND_MEMBERS(GeofenceSensorConfiguration)
@end
@interface YQDPresenceSensorConfiguration ()
YQD_SENSOR_KIND_MEMBERS(PresenceSensorConfiguration)
@end
@interface YQDOpenCloseSensorConfiguration ()
YQD_SENSOR_KIND_MEMBERS(OpenCloseSensorConfiguration)
@end
@interface YQDSwitchConfiguration ()
YQD_SENSOR_KIND_MEMBERS(SwitchConfiguration)
@end
@interface YQDDaylightSensorState ()
YQD_SENSOR_KIND_MEMBERS(DaylightSensorState)
@end
@interface YQDHumiditySensorState ()
YQD_SENSOR_KIND_MEMBERS(HumiditySensorState)
@end
@interface YQDLightLevelSensorState ()
YQD_SENSOR_KIND_MEMBERS(LightLevelSensorState)
@end
@interface YQDTemperatureSensorState ()
YQD_SENSOR_KIND_MEMBERS(TemperatureSensorState)
@end
@interface YQDGenericFlagSensorState ()
YQD_SENSOR_KIND_MEMBERS(GenericFlagSensorState)
@end
@interface YQDGenericStatusSensorState ()
YQD_SENSOR_KIND_MEMBERS(GenericStatusSensorState)
@end
@interface YQDGeofenceSensorState ()
YQD_SENSOR_KIND_MEMBERS(GeofenceSensorState)
@end
@interface YQDPresenceSensorState ()
YQD_SENSOR_KIND_MEMBERS(PresenceSensorState)
@end
@interface YQDOpenCloseSensorState ()
YQD_SENSOR_KIND_MEMBERS(OpenCloseSensorState)
@end
@interface YQDSwitchState ()
YQD_SENSOR_KIND_MEMBERS(SwitchState)
@end

#undef YQD_SENSOR_KIND_MEMBERS
