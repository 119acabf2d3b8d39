// The C++ side of YQDSensor.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/sensor/YQDSensor.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"
#import "wrappers/objc/device/YQDDevice+Private.h"

#include <memory>

#include "src/domain/object/device/sensor/Sensor.h"
#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/domain/object/device/sensor/SensorState.h"

@interface YQDSensorState ()
- (id)initWithCppSensorState:(std::shared_ptr<zubsdk::SensorState>)state withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no sensor state.
- (std::shared_ptr<zubsdk::SensorState>)cppSensorState;
+ (YQDSensorState*)wrapSensorState:(zubsdk::SensorState*)state
                        withParent:(YQDDomainObject*)parent
                        disposable:(BOOL)disposable;
@end

@interface YQDSensorConfiguration ()
- (id)initWithCppSensorConfiguration:(std::shared_ptr<zubsdk::SensorConfiguration>)configuration
                          withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no sensor configuration.
- (std::shared_ptr<zubsdk::SensorConfiguration>)cppSensorConfiguration;
+ (YQDSensorConfiguration*)wrapSensorConfiguration:(zubsdk::SensorConfiguration*)configuration
                                        withParent:(YQDDomainObject*)parent
                                        disposable:(BOOL)disposable;
@end

@interface YQDSensor ()
- (id)initWithCppSensor:(std::shared_ptr<zubsdk::Sensor>)sensor withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no sensor.
- (std::shared_ptr<zubsdk::Sensor>)cppSensor;
+ (YQDSensor*)wrapSensor:(zubsdk::Sensor*)sensor withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable;
@end
