// One condition of a rule: the address of a value on the bridge, an
// operator, an optional value text and, when it was made for a device or
// resource, the attribute tested with a copy of that device or resource.
// YQDClipCondition wraps a core ClipCondition. The initialisers and their
// class factories run the core condition builder for one condition each and
// answer nil when it builds none: no address for the operators 1 to 4 (nil
// target, one of another class, the bridge, a device without identifier), a
// value that is not an NSNumber for 1 to 3 (not logged), a nil time pattern
// for 5 to 9, an operator outside 1 to 9 (not logged). The builder logs the
// refusals it sees. The target is chosen by the argument's class, not by the
// selector: a resource given to a device form is handled as a resource.
//
// Values for equals: a boolean NSNumber writes "true" or "false", any other
// number its integer. An attribute outside 0 to 31 builds the condition with
// the path "unknownattribute", which a bridge refuses; attribute then reads
// back -1, as it does for a condition without attribute record.
//
// device and resource are child wrappers of the condition's own copies, made
// on the first read that finds one; nothing in this class replaces them.
// setAttribute:, setDataType:, setDevice: and setResource: accept and change
// nothing.
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDBridgeResource.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDDevice;
@class YQDTimePattern;

typedef NS_ENUM(NSInteger, YQDClipConditionAttribute) {
  YQDClipConditionAttributeUnknown = -1,
  YQDClipConditionAttributeSensorStateLastUpdated = 0,
  YQDClipConditionAttributeSensorStateTemperature = 1,
  YQDClipConditionAttributeSensorStateHumidity = 2,
  YQDClipConditionAttributeSensorStateDaylight = 3,
  YQDClipConditionAttributeSensorStateDark = 4,
  YQDClipConditionAttributeSensorStateLightLevel = 5,
  YQDClipConditionAttributeSensorStatePresence = 6,
  YQDClipConditionAttributeSensorStateButtonEvent = 7,
  YQDClipConditionAttributeSensorStateOpen = 8,
  YQDClipConditionAttributeSensorStateFlag = 9,
  YQDClipConditionAttributeSensorStateStatus = 10,
  YQDClipConditionAttributeSensorConfigurationBattery = 11,
  YQDClipConditionAttributeSensorConfigurationReachable = 12,
  YQDClipConditionAttributeSensorConfigurationOn = 13,
  YQDClipConditionAttributeSensorConfigurationSunriseOffset = 14,
  YQDClipConditionAttributeSensorConfigurationSunsetOffset = 15,
  YQDClipConditionAttributeSensorConfigurationSensitivity = 16,
  YQDClipConditionAttributeSensorConfigurationMaximumSensitivity = 17,
  YQDClipConditionAttributeSensorConfigurationRadius = 18,
  YQDClipConditionAttributeSensorConfigurationThresholdDark = 19,
  YQDClipConditionAttributeSensorConfigurationThresholdOffset = 20,
  YQDClipConditionAttributeLightStateOn = 21,
  YQDClipConditionAttributeLightStateBrightness = 22,
  YQDClipConditionAttributeLightStateHue = 23,
  YQDClipConditionAttributeLightStateSaturation = 24,
  YQDClipConditionAttributeLightStateCt = 25,
  YQDClipConditionAttributeLightStateReachable = 26,
  YQDClipConditionAttributeRuleLastTriggered = 27,
  YQDClipConditionAttributeRuleTimesTriggered = 28,
  YQDClipConditionAttributeBridgeConfigurationLocalTime = 29,
  YQDClipConditionAttributeGroupStateAllOn = 30,
  YQDClipConditionAttributeGroupStateAnyOn = 31,
};

typedef NS_ENUM(NSInteger, YQDClipConditionOperator) {
  YQDClipConditionOperatorUnknown = -1,  // no operator
  YQDClipConditionOperatorNone = 0,      // an unset operator
  YQDClipConditionOperatorEqualTo = 1,
  YQDClipConditionOperatorGreaterThan = 2,
  YQDClipConditionOperatorLessThan = 3,
  YQDClipConditionOperatorHasChanged = 4,
  YQDClipConditionOperatorHasChangedLongerThan = 5,
  YQDClipConditionOperatorHasNotChangedFor = 6,
  YQDClipConditionOperatorHasChangedAtLeastOnceDuring = 7,
  YQDClipConditionOperatorIsIn = 8,
  YQDClipConditionOperatorIsNotIn = 9,
};

@interface YQDClipCondition : YQDDomainObject {
  YQDDevice* _device;
  YQDBridgeResource* _resource;
}

@property(nonatomic, retain, nullable) NSString* address;
@property(nonatomic) YQDClipConditionOperator clipOperator;
@property(nonatomic, retain, nullable) NSString* value;
@property(nonatomic) YQDClipConditionAttribute attribute;
// 1 boolean, 2 integer, 3 date and time; 0 without attribute record.
@property(nonatomic) NSInteger dataType;
@property(nonatomic, retain, nullable) YQDDevice* device;
@property(nonatomic, retain, nullable) YQDBridgeResource* resource;

// A new empty condition (every field unset), owned outright, no parent.
- (id)init;

// The general form; value is an NSNumber for 1 to 3, a YQDTimePattern for 5
// to 9, unused for 4.
- (id)initClipConditionForDomainObject:(nullable id)domainObject
                             attribute:(YQDClipConditionAttribute)attribute
                          clipOperator:(YQDClipConditionOperator)clipOperator
                                 value:(nullable id)value;

- (id)initForDevice:(nullable YQDDevice*)device
          attribute:(YQDClipConditionAttribute)attribute
             equals:(nullable id)value;
- (id)initForDevice:(nullable YQDDevice*)device
          attribute:(YQDClipConditionAttribute)attribute
        greaterThan:(nullable id)value;
- (id)initForDevice:(nullable YQDDevice*)device
          attribute:(YQDClipConditionAttribute)attribute
           lessThan:(nullable id)value;
- (id)initForDevice:(nullable YQDDevice*)device attributeHasChanged:(YQDClipConditionAttribute)attribute;
- (id)initForDevice:(nullable YQDDevice*)device
               attribute:(YQDClipConditionAttribute)attribute
    hasChangedLongerThan:(nullable YQDTimePattern*)pattern;
- (id)initForDevice:(nullable YQDDevice*)device
           attribute:(YQDClipConditionAttribute)attribute
    hasNotChangedFor:(nullable YQDTimePattern*)pattern;
- (id)initForDevice:(nullable YQDDevice*)device
                      attribute:(YQDClipConditionAttribute)attribute
    hasChangedAtLeastOnceDuring:(nullable YQDTimePattern*)pattern;
- (id)initForDevice:(nullable YQDDevice*)device
          attribute:(YQDClipConditionAttribute)attribute
               isIn:(nullable YQDTimePattern*)pattern;
- (id)initForDevice:(nullable YQDDevice*)device
          attribute:(YQDClipConditionAttribute)attribute
            isNotIn:(nullable YQDTimePattern*)pattern;

- (id)initForResource:(nullable YQDBridgeResource*)resource
            attribute:(YQDClipConditionAttribute)attribute
               equals:(nullable id)value;
- (id)initForResource:(nullable YQDBridgeResource*)resource
            attribute:(YQDClipConditionAttribute)attribute
          greaterThan:(nullable id)value;
- (id)initForResource:(nullable YQDBridgeResource*)resource
            attribute:(YQDClipConditionAttribute)attribute
             lessThan:(nullable id)value;
- (id)initForResource:(nullable YQDBridgeResource*)resource attributeHasChanged:(YQDClipConditionAttribute)attribute;
- (id)initForResource:(nullable YQDBridgeResource*)resource
               attribute:(YQDClipConditionAttribute)attribute
    hasChangedLongerThan:(nullable YQDTimePattern*)pattern;
- (id)initForResource:(nullable YQDBridgeResource*)resource
            attribute:(YQDClipConditionAttribute)attribute
     hasNotChangedFor:(nullable YQDTimePattern*)pattern;
- (id)initForResource:(nullable YQDBridgeResource*)resource
                      attribute:(YQDClipConditionAttribute)attribute
    hasChangedAtLeastOnceDuring:(nullable YQDTimePattern*)pattern;
- (id)initForResource:(nullable YQDBridgeResource*)resource
            attribute:(YQDClipConditionAttribute)attribute
                 isIn:(nullable YQDTimePattern*)pattern;
- (id)initForResource:(nullable YQDBridgeResource*)resource
            attribute:(YQDClipConditionAttribute)attribute
              isNotIn:(nullable YQDTimePattern*)pattern;

// New autoreleased conditions made by the matching initialiser.
+ (nullable YQDClipCondition*)conditionForDevice:(nullable YQDDevice*)device
                                       attribute:(YQDClipConditionAttribute)attribute
                                          equals:(nullable id)value;
+ (nullable YQDClipCondition*)conditionForDevice:(nullable YQDDevice*)device
                                       attribute:(YQDClipConditionAttribute)attribute
                                     greaterThan:(nullable id)value;
+ (nullable YQDClipCondition*)conditionForDevice:(nullable YQDDevice*)device
                                       attribute:(YQDClipConditionAttribute)attribute
                                        lessThan:(nullable id)value;
+ (nullable YQDClipCondition*)conditionForDevice:(nullable YQDDevice*)device
                             attributeHasChanged:(YQDClipConditionAttribute)attribute;
+ (nullable YQDClipCondition*)conditionForDevice:(nullable YQDDevice*)device
                                       attribute:(YQDClipConditionAttribute)attribute
                            hasChangedLongerThan:(nullable YQDTimePattern*)pattern;
+ (nullable YQDClipCondition*)conditionForDevice:(nullable YQDDevice*)device
                                       attribute:(YQDClipConditionAttribute)attribute
                                hasNotChangedFor:(nullable YQDTimePattern*)pattern;
+ (nullable YQDClipCondition*)conditionForDevice:(nullable YQDDevice*)device
                                       attribute:(YQDClipConditionAttribute)attribute
                     hasChangedAtLeastOnceDuring:(nullable YQDTimePattern*)pattern;
+ (nullable YQDClipCondition*)conditionForDevice:(nullable YQDDevice*)device
                                       attribute:(YQDClipConditionAttribute)attribute
                                            isIn:(nullable YQDTimePattern*)pattern;
+ (nullable YQDClipCondition*)conditionForDevice:(nullable YQDDevice*)device
                                       attribute:(YQDClipConditionAttribute)attribute
                                         isNotIn:(nullable YQDTimePattern*)pattern;
+ (nullable YQDClipCondition*)conditionForResource:(nullable YQDBridgeResource*)resource
                                         attribute:(YQDClipConditionAttribute)attribute
                                            equals:(nullable id)value;
+ (nullable YQDClipCondition*)conditionForResource:(nullable YQDBridgeResource*)resource
                                         attribute:(YQDClipConditionAttribute)attribute
                                       greaterThan:(nullable id)value;
+ (nullable YQDClipCondition*)conditionForResource:(nullable YQDBridgeResource*)resource
                                         attribute:(YQDClipConditionAttribute)attribute
                                          lessThan:(nullable id)value;
+ (nullable YQDClipCondition*)conditionForResource:(nullable YQDBridgeResource*)resource
                               attributeHasChanged:(YQDClipConditionAttribute)attribute;
+ (nullable YQDClipCondition*)conditionForResource:(nullable YQDBridgeResource*)resource
                                         attribute:(YQDClipConditionAttribute)attribute
                              hasChangedLongerThan:(nullable YQDTimePattern*)pattern;
+ (nullable YQDClipCondition*)conditionForResource:(nullable YQDBridgeResource*)resource
                                         attribute:(YQDClipConditionAttribute)attribute
                                  hasNotChangedFor:(nullable YQDTimePattern*)pattern;
+ (nullable YQDClipCondition*)conditionForResource:(nullable YQDBridgeResource*)resource
                                         attribute:(YQDClipConditionAttribute)attribute
                       hasChangedAtLeastOnceDuring:(nullable YQDTimePattern*)pattern;
+ (nullable YQDClipCondition*)conditionForResource:(nullable YQDBridgeResource*)resource
                                         attribute:(YQDClipConditionAttribute)attribute
                                              isIn:(nullable YQDTimePattern*)pattern;
+ (nullable YQDClipCondition*)conditionForResource:(nullable YQDBridgeResource*)resource
                                         attribute:(YQDClipConditionAttribute)attribute
                                           isNotIn:(nullable YQDTimePattern*)pattern;
@end

// Attribute values and the core's attribute records: class methods of the
// binding (YQDClipCondition+Private.h); no instances are made.
@interface YQDClipConditionAttributeWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

// Operator values and the core's operators: -1 no operator, 0 unset, 1 to 9
// the core's numbers.
// Class methods of the binding; no instances are made.
@interface YQDClipConditionOperatorWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
