// The bases of every sensor wrapper: YQDSensor (a sensor device),
// YQDSensorConfiguration and YQDSensorState, and the class methods that pick
// the wrapper class of a core sensor, configuration or state by its kind
// (is_of_type, most specific kind first). The ten kinds' classes are in
// YQDSensorFamilies.h.
//
// Every value lives in the core object and is converted on each read and
// write; an absent value reads nil (an enumeration: its wrapper's no-value
// number) and writing nil removes it. Writes change the core object in
// memory only; the update operations inherited from YQDDevice send them.
//
// Choice of class:
// - wrapSensor: gives the kind's class; a plain YQDSensor only for an object
//   whose own domain type is exactly 203 (a plain sensor); any other object
//   gives nil. A compound sensor gives a YQDCompoundSensor
//   (YQDCompoundDevice.h).
// - wrapSensorConfiguration: gives the kind's class and falls back to a plain
//   YQDSensorConfiguration for any other sensor configuration.
// - wrapSensorState: gives the kind's class and has no fallback: a state of
//   no known kind gives nil, so a plain YQDSensorState is never made.
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDDevice.h"
#import "YQDEnumerationWrappers.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDSensorState : YQDDeviceState
@property(nonatomic, readonly, nullable) NSDate* lastUpdated;
@end

@interface YQDSensorConfiguration : YQDDeviceConfiguration {
  NSArray<NSString*>* _pending;
}
@property(nonatomic, retain, nullable) NSString* url;
@property(nonatomic, retain, nullable) NSNumber* battery;
@property(nonatomic, retain, nullable) NSNumber* reachable;
@property(nonatomic, retain, nullable) NSNumber* on;
// A YQDAlertMode number.
@property(nonatomic) int alert;
@property(nonatomic, retain, nullable) NSNumber* usertest;
@property(nonatomic, retain, nullable) NSNumber* recycle;
@property(nonatomic, retain, nullable) NSNumber* ledIndication;
// Attribute names still to be applied by the sensor. Read through a cache:
// the first read (and every read while the core has no list) loads it; once
// filled, the cache is not compared with the core again until loadPending,
// so a list that reaches the core by another way than setPending: is not
// seen before then. setPending: stores the core's copy read back (never the
// caller's array); nil removes the list and empties the cache.
@property(nonatomic, retain, nullable) NSArray<NSString*>* pending;

// A new configuration of no kind, every value absent
// (DOMAIN_TYPE_SENSOR_CONFIGURATION).
- (id)init;
// Reloads the pending cache from the core; leaves it when the core has none.
- (void)loadPending;
@end

@interface YQDSensor : YQDDevice
// The CLIP sensor type. Setting a type also sets subType from it; nil removes
// the type and leaves subType as it was.
@property(nonatomic, retain, nullable) NSString* type;
// -1 none known, 0 CLIP, 1 ZLL, 2 ZGP.
@property(nonatomic, readonly) int subType;
@property(nonatomic, readonly, nullable) YQDSensorState* sensorState;
@property(nonatomic, retain, nullable) YQDSensorConfiguration* sensorConfiguration;

// As setDeviceState: of YQDDevice: answers the core's return code.
- (int)setSensorState:(nullable YQDSensorState*)state;
@end

NS_ASSUME_NONNULL_END
