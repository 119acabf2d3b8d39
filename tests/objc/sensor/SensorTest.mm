// Sensors from Objective-C: which class each core sensor, configuration and
// state gets, the sub type that follows the type text, the pending cache, and
// every kind's own values.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "objc/support/ObjcTest.h"
#include "src/domain/object/device/sensor/CompoundSensor.h"
#include "test_support/domain/TestSensorFamily.h"
#import "objc/support/RecordedCompletion.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/core/YQDError+Private.h"
#import "wrappers/objc/device/YQDCompoundDevice+Private.h"
#include "wrappers/objc/platform/MainQueue.h"
#import "wrappers/objc/sensor/YQDSensor+Private.h"
#import "wrappers/objc/sensor/YQDSensorFamilies+Private.h"

namespace {

std::string sensor_test_text(NSString* text) {
  return text == nil ? std::string("<nil>") : std::string([text UTF8String]);
}

template <typename Core>
std::function<zubsdk::Sensor*()> sensor_maker() {
  return [] { return new Core(); };
}

class SensorTest : public zub_test::ObjcTest {};

TEST_F(SensorTest, SensorsGetTheirKindsClass) {
  struct Row {
    const char* name;
    std::function<zubsdk::Sensor*()> make;
    Class expected;  // Nil: no wrapper
  };
  const Row rows[] = {
      {"temperature", sensor_maker<zubsdk::TemperatureSensor>(), [YQDTemperatureSensor class]},
      {"humidity", sensor_maker<zubsdk::HumiditySensor>(), [YQDHumiditySensor class]},
      {"daylight", sensor_maker<zubsdk::DaylightSensor>(), [YQDDaylightSensor class]},
      {"light level", sensor_maker<zubsdk::LightLevelSensor>(), [YQDLightLevelSensor class]},
      {"generic flag", sensor_maker<zubsdk::GenericFlagSensor>(), [YQDGenericFlagSensor class]},
      {"generic status", sensor_maker<zubsdk::GenericStatusSensor>(), [YQDGenericStatusSensor class]},
      {"presence", sensor_maker<zubsdk::PresenceSensor>(), [YQDPresenceSensor class]},
      {"geofence", sensor_maker<zubsdk::GeofenceSensor>(), [YQDGeofenceSensor class]},
      {"open/close", sensor_maker<zubsdk::OpenCloseSensor>(), [YQDOpenCloseSensor class]},
      {"switch", sensor_maker<zubsdk::Switch>(), [YQDSwitch class]},
      {"compound sensor", [] { return static_cast<zubsdk::Sensor*>(new zubsdk::CompoundSensor()); },
       [YQDCompoundSensor class]},
      {"plain sensor (203)", sensor_maker<zubsdk::Sensor>(), [YQDSensor class]},
      {"sensor of another own type", sensor_maker<zub_test::TestFamilySensor>(), Nil},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    zubsdk::Sensor* core = row.make();
    YQDSensor* wrapper = [YQDSensor wrapSensor:core withParent:nil disposable:YES];
    if (row.expected == Nil) {
      EXPECT_EQ(wrapper, nil);
      delete core;
      continue;
    }
    ASSERT_NE(wrapper, nil);
    EXPECT_EQ([wrapper class], row.expected);
    EXPECT_EQ([wrapper cppSensor].get(), core) << "wraps that very object";
    // The generic entry of the object model picks the same class.
    std::unique_ptr<zubsdk::IDomainObject> copy(core->clone());
    EXPECT_EQ([[YQDDomainObject wrapDomainObject:copy.get() withParent:nil disposable:NO] class], row.expected);
    // And so does the device entry.
    EXPECT_EQ([[YQDDevice wrapDevice:dynamic_cast<zubsdk::IDevice*>(copy.get())
                          withParent:nil
                          disposable:NO] class],
              row.expected);
  }
  EXPECT_EQ([YQDSensor wrapSensor:nullptr withParent:nil disposable:YES], nil);
}

TEST_F(SensorTest, ConfigurationsFallBackToTheBaseClassAndStatesDoNot) {
  struct ConfigurationRow {
    std::function<zubsdk::SensorConfiguration*()> make;
    Class expected;
  };
  const ConfigurationRow configurations[] = {
      {[] { return new zubsdk::TemperatureSensorConfiguration(); }, [YQDTemperatureSensorConfiguration class]},
      {[] { return new zubsdk::HumiditySensorConfiguration(); }, [YQDHumiditySensorConfiguration class]},
      {[] { return new zubsdk::DaylightSensorConfiguration(); }, [YQDDaylightSensorConfiguration class]},
      {[] { return new zubsdk::LightLevelSensorConfiguration(); }, [YQDLightLevelSensorConfiguration class]},
      {[] { return new zubsdk::GenericFlagSensorConfiguration(); }, [YQDGenericFlagSensorConfiguration class]},
      {[] { return new zubsdk::GenericStatusSensorConfiguration(); }, [YQDGenericStatusSensorConfiguration class]},
      {[] { return new zubsdk::PresenceSensorConfiguration(); }, [YQDPresenceSensorConfiguration class]},
      {[] { return new zubsdk::GeofenceSensorConfiguration(); }, [YQDGeofenceSensorConfiguration class]},
      {[] { return new zubsdk::OpenCloseSensorConfiguration(); }, [YQDOpenCloseSensorConfiguration class]},
      {[] { return new zubsdk::SwitchConfiguration(); }, [YQDSwitchConfiguration class]},
      {[] { return new zubsdk::SensorConfiguration(); }, [YQDSensorConfiguration class]},
      {[] { return new zub_test::TestFamilyConfiguration<1>(); }, [YQDSensorConfiguration class]},
  };
  for (const ConfigurationRow& row : configurations) {
    zubsdk::SensorConfiguration* core = row.make();
    SCOPED_TRACE(core->get_type());
    YQDSensorConfiguration* wrapper = [YQDSensorConfiguration wrapSensorConfiguration:core
                                                                           withParent:nil
                                                                           disposable:YES];
    ASSERT_NE(wrapper, nil);
    EXPECT_EQ([wrapper class], row.expected);
    EXPECT_EQ([wrapper cppSensorConfiguration].get(), core);
  }

  struct StateRow {
    std::function<zubsdk::SensorState*()> make;
    Class expected;
  };
  const StateRow states[] = {
      {[] { return new zubsdk::TemperatureSensorState(); }, [YQDTemperatureSensorState class]},
      {[] { return new zubsdk::HumiditySensorState(); }, [YQDHumiditySensorState class]},
      {[] { return new zubsdk::DaylightSensorState(); }, [YQDDaylightSensorState class]},
      {[] { return new zubsdk::LightLevelSensorState(); }, [YQDLightLevelSensorState class]},
      {[] { return new zubsdk::GenericFlagSensorState(); }, [YQDGenericFlagSensorState class]},
      {[] { return new zubsdk::GenericStatusSensorState(); }, [YQDGenericStatusSensorState class]},
      {[] { return new zubsdk::PresenceSensorState(); }, [YQDPresenceSensorState class]},
      {[] { return new zubsdk::GeofenceSensorState(); }, [YQDGeofenceSensorState class]},
      {[] { return new zubsdk::OpenCloseSensorState(); }, [YQDOpenCloseSensorState class]},
      {[] { return new zubsdk::SwitchState(); }, [YQDSwitchState class]},
      {[] { return new zubsdk::SensorState(); }, Nil},
  };
  for (const StateRow& row : states) {
    zubsdk::SensorState* core = row.make();
    SCOPED_TRACE(core->get_type());
    YQDSensorState* wrapper = [YQDSensorState wrapSensorState:core withParent:nil disposable:YES];
    if (row.expected == Nil) {
      EXPECT_EQ(wrapper, nil) << "no plain sensor state wrapper is ever made";
      delete core;
      continue;
    }
    ASSERT_NE(wrapper, nil);
    EXPECT_EQ([wrapper class], row.expected);
    EXPECT_EQ([wrapper cppSensorState].get(), core);
  }
  EXPECT_EQ([YQDSensorState wrapSensorState:nullptr withParent:nil disposable:YES], nil);
  EXPECT_EQ([YQDSensorConfiguration wrapSensorConfiguration:nullptr withParent:nil disposable:YES], nil);
}

TEST_F(SensorTest, TypeSetsTheSubTypeAndNilKeepsIt) {
  struct Row {
    NSString* type;
    int sub_type;
  };
  const Row rows[] = {
      {@"ZGPSwitch", 2}, {@"ZLLPresence", 1}, {@"CLIPZLLThing", 1}, {@"CLIPGenericFlag", 0}, {@"Daylight", -1},
  };
  YQDGenericFlagSensor* sensor = [[[YQDGenericFlagSensor alloc] init] autorelease];
  for (const Row& row : rows) {
    SCOPED_TRACE(sensor_test_text(row.type));
    [sensor setType:row.type];
    EXPECT_EQ(sensor_test_text([sensor type]), sensor_test_text(row.type));
    EXPECT_EQ([sensor subType], row.sub_type);
  }
  [sensor setType:@"ZGPSwitch"];
  [sensor setType:nil];
  EXPECT_EQ([sensor type], nil);
  EXPECT_EQ([sensor subType], 2) << "removing the type keeps the sub type";
}

TEST_F(SensorTest, PendingIsCachedUntilLoadedAgain) {
  YQDSensorConfiguration* configuration = [[[YQDSensorConfiguration alloc] init] autorelease];
  EXPECT_EQ([configuration domainType], 403);
  EXPECT_EQ([configuration pending], nil);
  // Absent in the core: every read asks again.
  zubsdk::SensorConfiguration::Pending list;
  const zubsdk::clip::String on("on");
  list.add(&on);
  [configuration cppSensorConfiguration]->set_pending(&list);
  NSArray* loaded = [configuration pending];
  ASSERT_EQ([loaded count], 1u);
  EXPECT_EQ(sensor_test_text([loaded objectAtIndex:0]), "on");

  // Filled: a change behind the wrapper's back is seen only after loadPending.
  const zubsdk::clip::String battery("battery");
  list.add(&battery);
  [configuration cppSensorConfiguration]->set_pending(&list);
  EXPECT_EQ([[configuration pending] count], 1u);
  [configuration loadPending];
  EXPECT_EQ([[configuration pending] count], 2u);

  NSMutableArray* given = [NSMutableArray arrayWithObject:@"url"];
  [configuration setPending:given];
  NSArray* stored = [configuration pending];
  EXPECT_NE(stored, given) << "a new array, never the caller's";
  EXPECT_TRUE([stored isEqual:given]);
  [given addObject:@"alert"];
  EXPECT_EQ([[configuration pending] count], 1u);

  [configuration setPending:@[]];
  ASSERT_NE([configuration pending], nil);
  EXPECT_EQ([[configuration pending] count], 0u);
  [configuration setPending:nil];
  EXPECT_EQ([configuration pending], nil);
  EXPECT_EQ([configuration cppSensorConfiguration]->get_pending(), nullptr);
}

TEST_F(SensorTest, NewObjectsOfEveryKindHaveTheirKindsIdentity) {
  struct Row {
    YQDDomainObject* object;
    int domain_type;
    const char* type;  // sensors only; "<nil>" for none
    int sub_type;
  };
  const Row rows[] = {
      {[[[YQDDaylightSensor alloc] initForTesting] autorelease], 238, "<nil>", -1},
      {[[[YQDHumiditySensor alloc] init] autorelease], 237, "CLIPHumidity", 0},
      {[[[YQDLightLevelSensor alloc] init] autorelease], 239, "CLIPLightLevel", 0},
      {[[[YQDTemperatureSensor alloc] init] autorelease], 236, "CLIPTemperature", 0},
      {[[[YQDGenericFlagSensor alloc] init] autorelease], 232, "CLIPGenericFlag", 0},
      {[[[YQDGenericStatusSensor alloc] init] autorelease], 233, "CLIPGenericStatus", 0},
      {[[[YQDGeofenceSensor alloc] init] autorelease], 235, "Geofence", -1},
      {[[[YQDPresenceSensor alloc] init] autorelease], 234, "CLIPPresence", 0},
      {[[[YQDOpenCloseSensor alloc] init] autorelease], 231, "CLIPOpenClose", 0},
      {[[[YQDSwitch alloc] init] autorelease], 204, "CLIPSwitch", 0},
      {[[[YQDDaylightSensorConfiguration alloc] init] autorelease], 428, nullptr, 0},
      {[[[YQDHumiditySensorConfiguration alloc] init] autorelease], 427, nullptr, 0},
      {[[[YQDLightLevelSensorConfiguration alloc] init] autorelease], 429, nullptr, 0},
      {[[[YQDTemperatureSensorConfiguration alloc] init] autorelease], 426, nullptr, 0},
      {[[[YQDGenericFlagSensorConfiguration alloc] init] autorelease], 422, nullptr, 0},
      {[[[YQDGenericStatusSensorConfiguration alloc] init] autorelease], 423, nullptr, 0},
      {[[[YQDGeofenceSensorConfiguration alloc] init] autorelease], 425, nullptr, 0},
      {[[[YQDPresenceSensorConfiguration alloc] init] autorelease], 434, nullptr, 0},
      {[[[YQDOpenCloseSensorConfiguration alloc] init] autorelease], 421, nullptr, 0},
      {[[[YQDSwitchConfiguration alloc] init] autorelease], 404, nullptr, 0},
      {[[[YQDDaylightSensorState alloc] init] autorelease], 338, nullptr, 0},
      {[[[YQDHumiditySensorState alloc] init] autorelease], 337, nullptr, 0},
      {[[[YQDLightLevelSensorState alloc] init] autorelease], 339, nullptr, 0},
      {[[[YQDTemperatureSensorState alloc] init] autorelease], 336, nullptr, 0},
      {[[[YQDGenericFlagSensorState alloc] init] autorelease], 332, nullptr, 0},
      {[[[YQDGenericStatusSensorState alloc] init] autorelease], 333, nullptr, 0},
      {[[[YQDGeofenceSensorState alloc] init] autorelease], 335, nullptr, 0},
      {[[[YQDPresenceSensorState alloc] init] autorelease], 334, nullptr, 0},
      {[[[YQDOpenCloseSensorState alloc] init] autorelease], 331, nullptr, 0},
      {[[[YQDSwitchState alloc] init] autorelease], 304, nullptr, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.domain_type);
    EXPECT_EQ([row.object domainType], row.domain_type);
    if (row.type != nullptr) {
      YQDSensor* sensor = static_cast<YQDSensor*>(row.object);
      EXPECT_EQ(sensor_test_text([sensor type]), row.type);
      EXPECT_EQ([sensor subType], row.sub_type);
      EXPECT_EQ([sensor sensorState], nil);
      EXPECT_EQ([sensor sensorConfiguration], nil);
    }
  }
  YQDGenericFlagSensorConfiguration* flag_configuration =
      [[[YQDGenericFlagSensorConfiguration alloc] init] autorelease];
  EXPECT_NE([flag_configuration cppGenericFlagSensorConfiguration], nullptr);
  // A typed accessor of a wrapper that holds another kind answers empty.
  YQDSwitch* mismatched = [[[YQDSwitch alloc]
      initWithCppDomainObject:std::make_shared<zubsdk::PresenceSensor>()
                   withParent:nil] autorelease];
  EXPECT_EQ([mismatched cppSwitch], nullptr);
  EXPECT_NE([mismatched cppSensor], nullptr);
}

TEST_F(SensorTest, ReadWriteValuesRoundTripAndNilRemovesThem) {
  YQDSensorConfiguration* base = [[[YQDSensorConfiguration alloc] init] autorelease];
  YQDDaylightSensorConfiguration* daylight = [[[YQDDaylightSensorConfiguration alloc] init] autorelease];
  YQDLightLevelSensorConfiguration* level = [[[YQDLightLevelSensorConfiguration alloc] init] autorelease];
  YQDGeofenceSensorConfiguration* geofence = [[[YQDGeofenceSensorConfiguration alloc] init] autorelease];
  YQDPresenceSensorConfiguration* presence = [[[YQDPresenceSensorConfiguration alloc] init] autorelease];
  struct Row {
    const char* key;
    YQDDomainObject* object;
    id value;
  };
  const Row rows[] = {
      {"url", base, @"http://127.0.0.1/sensor"},
      {"battery", base, @(87)},
      {"reachable", base, @(YES)},
      {"on", base, @(NO)},
      {"usertest", base, @(YES)},
      {"recycle", base, @(YES)},
      {"ledIndication", base, @(NO)},
      {"sunriseOffset", daylight, @(-30)},
      {"sunsetOffset", daylight, @(45)},
      {"thresholdDark", level, @(16000)},
      {"thresholdOffset", level, @(7000)},
      {"radius", geofence, @(250)},
      {"device", geofence, @"phone-1"},
      {"sensitivity", presence, @(2)},
      {"daylight", [[[YQDDaylightSensorState alloc] init] autorelease], @(YES)},
      {"humidity", [[[YQDHumiditySensorState alloc] init] autorelease], @(4550)},
      {"lightLevel", [[[YQDLightLevelSensorState alloc] init] autorelease], @(12000)},
      {"temperature", [[[YQDTemperatureSensorState alloc] init] autorelease], @(2175)},
      {"flag", [[[YQDGenericFlagSensorState alloc] init] autorelease], @(YES)},
      {"status", [[[YQDGenericStatusSensorState alloc] init] autorelease], @(3)},
      {"presence", [[[YQDGeofenceSensorState alloc] init] autorelease], @(YES)},
      {"presence", [[[YQDPresenceSensorState alloc] init] autorelease], @(YES)},
      {"open", [[[YQDOpenCloseSensorState alloc] init] autorelease], @(YES)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    NSString* key = [NSString stringWithUTF8String:row.key];
    EXPECT_EQ([row.object valueForKey:key], nil) << "absent at first";
    [row.object setValue:row.value forKey:key];
    EXPECT_TRUE([[row.object valueForKey:key] isEqual:row.value]);
    [row.object setValue:nil forKey:key];
    EXPECT_EQ([row.object valueForKey:key], nil) << "nil removes it";
  }

  [base setAlert:1];
  EXPECT_EQ([base alert], 1);
  [base setAlert:YQDAlertModeNoValue];
  EXPECT_EQ([base alert], YQDAlertModeNoValue);

  EXPECT_EQ([presence maximumSensitivity], nil);
  EXPECT_EQ([daylight configured], nil);
  [daylight setLongitude:@"4.9041E"];
  [daylight setLatitude:@"52.3676N"];
  EXPECT_EQ(sensor_test_text([YQDClipTypesWrapper wrapClipString:const_cast<zubsdk::clip::String*>(
                [daylight cppDaylightSensorConfiguration]->get_longitude())]),
            "4.9041E");
  EXPECT_NE([daylight cppDaylightSensorConfiguration]->get_latitude(), nullptr);
  EXPECT_FALSE([daylight respondsToSelector:@selector(longitude)]) << "write-only";
}

TEST_F(SensorTest, LightLevelStateReadsDaylightAndDarkOnly) {
  YQDLightLevelSensorState* level = [[[YQDLightLevelSensorState alloc] init] autorelease];
  EXPECT_FALSE([level respondsToSelector:@selector(setDaylight:)]);
  EXPECT_FALSE([level respondsToSelector:@selector(setDark:)]);
  zubsdk::clip::Boolean yes(true);
  [level cppLightLevelSensorState]->set_dark(&yes);
  EXPECT_TRUE([[level dark] boolValue]);
  EXPECT_EQ([level daylight], nil);
  YQDDaylightSensorState* daylight = [[[YQDDaylightSensorState alloc] init] autorelease];
  EXPECT_TRUE([daylight respondsToSelector:@selector(setDaylight:)]);
}

TEST_F(SensorTest, SwitchStateReadsTheNoValueNumberWithoutAnEvent) {
  YQDSwitchState* state = [[[YQDSwitchState alloc] init] autorelease];
  EXPECT_EQ([state buttonEvent], YQDButtonEventNoValue);
  [state setButtonEvent:YQDButtonEventPressButton2];
  EXPECT_EQ([state buttonEvent], 100);
  [state setButtonEvent:YQDButtonEventNoValue];
  EXPECT_EQ([state buttonEvent], YQDButtonEventNoValue);
}

TEST_F(SensorTest, DescriptionsListTheKindsKeys) {
  NSArray* base = [[[[YQDSensorConfiguration alloc] init] autorelease] propertiesForDescription];
  EXPECT_TRUE([[base subarrayWithRange:NSMakeRange([base count] - 9, 9)]
      isEqual:(@[ @"url", @"battery", @"reachable", @"on", @"alert", @"usertest", @"recycle", @"ledIndication",
                  @"pending" ])]);
  NSMutableArray* presence = [NSMutableArray arrayWithArray:base];
  [presence addObjectsFromArray:@[ @"sensitivity", @"maximumSensitivity" ]];
  EXPECT_TRUE([[[[[YQDPresenceSensorConfiguration alloc] init] autorelease] propertiesForDescription]
      isEqual:presence]);
  EXPECT_TRUE([[[[[YQDDaylightSensorConfiguration alloc] init] autorelease] propertiesForDescription] isEqual:base]);
  EXPECT_TRUE(
      [[[[[YQDLightLevelSensorConfiguration alloc] init] autorelease] propertiesForDescription] isEqual:base]);
  NSArray* level = [[[[YQDLightLevelSensorState alloc] init] autorelease] propertiesForDescription];
  EXPECT_TRUE([[level subarrayWithRange:NSMakeRange([level count] - 4, 4)]
      isEqual:(@[ @"lastUpdated", @"daylight", @"dark", @"lightLevel" ])]);
  NSArray* sensor = [[[[YQDSwitch alloc] init] autorelease] propertiesForDescription];
  EXPECT_TRUE([[sensor subarrayWithRange:NSMakeRange([sensor count] - 4, 4)]
      isEqual:(@[ @"type", @"subType", @"sensorState", @"sensorConfiguration" ])]);
  EXPECT_NE([[[[YQDPresenceSensorConfiguration alloc] init] autorelease] description], nil);
}

// A compound of a presence, a light-level and a temperature sensor with
// identifiers 11, 12 and 13.
std::unique_ptr<zubsdk::CompoundSensor> sample_compound_sensor(bool complete) {
  std::vector<std::unique_ptr<zubsdk::Sensor>> owned;
  const zubsdk::clip::String ids[] = {zubsdk::clip::String("11"), zubsdk::clip::String("12"),
                                      zubsdk::clip::String("13")};
  owned.emplace_back(new zubsdk::PresenceSensor(&ids[0], nullptr, nullptr, nullptr));
  owned.emplace_back(new zubsdk::LightLevelSensor(&ids[1], nullptr, nullptr, nullptr));
  owned.emplace_back(new zubsdk::TemperatureSensor(&ids[2], nullptr, nullptr, nullptr));
  zubsdk_lib::Vector<zubsdk::IDevice*> members;
  for (const auto& member : owned) {
    members.push_back(member.get());
  }
  return std::make_unique<zubsdk::CompoundSensor>("compound-1",
                                                  zubsdk::DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR,
                                                  members, complete);
}

TEST_F(SensorTest, CompoundSensorMembersAreNewCopiesEachCall) {
  std::unique_ptr<zubsdk::CompoundSensor> core = sample_compound_sensor(true);
  YQDCompoundSensor* compound = [YQDCompoundSensor wrapCompoundSensor:core.get() withParent:nil disposable:NO];
  ASSERT_NE(compound, nil);
  EXPECT_EQ([compound domainType], 257);
  EXPECT_TRUE([compound isComplete]);

  NSArray* first = [compound getDevices];
  NSArray* second = [compound getDevices];
  ASSERT_EQ([first count], 3u);
  ASSERT_EQ([second count], 3u);
  const Class kinds[] = {[YQDPresenceSensor class], [YQDLightLevelSensor class], [YQDTemperatureSensor class]};
  for (NSUInteger i = 0; i < 3; ++i) {
    YQDDevice* one = [first objectAtIndex:i];
    YQDDevice* two = [second objectAtIndex:i];
    EXPECT_EQ([one class], kinds[i]);
    EXPECT_NE(one, two) << "distinct wrappers";
    EXPECT_NE([one cppDevice].get(), [two cppDevice].get()) << "of distinct copies";
    EXPECT_TRUE([one isEqual:two]) << "with equal contents";
    EXPECT_EQ([one parent], compound);
  }

  NSArray* presences = [compound getDevicesOfType:YQDDomainTypePresenceSensor];
  ASSERT_EQ([presences count], 1u);
  EXPECT_EQ(sensor_test_text([[presences objectAtIndex:0] identifier]), "11");
  YQDDevice* temperature = [compound getDeviceOfType:YQDDomainTypeTemperatureSensor withIdentifier:@"13"];
  EXPECT_EQ([temperature class], [YQDTemperatureSensor class]);
  EXPECT_EQ([compound getDeviceOfType:YQDDomainTypeTemperatureSensor withIdentifier:@"11"], nil);
  EXPECT_EQ([compound getDeviceOfType:YQDDomainTypeTemperatureSensor withIdentifier:nil], nil);
  [static_cast<YQDSensor*>(temperature) setType:@"ZLLTemperature"];
  EXPECT_NE(sensor_test_text([static_cast<YQDSensor*>([compound getDeviceOfType:YQDDomainTypeTemperatureSensor withIdentifier:@"13"]) type]),
            "ZLLTemperature")
      << "changing a member wrapper leaves the compound as it was";

  std::unique_ptr<zubsdk::CompoundSensor> incomplete = sample_compound_sensor(false);
  EXPECT_FALSE([[YQDCompoundSensor wrapCompoundSensor:incomplete.get() withParent:nil disposable:NO] isComplete]);
  EXPECT_EQ([YQDCompoundSensor wrapCompoundSensor:nullptr withParent:nil disposable:NO], nil);
}

TEST_F(SensorTest, CompoundSensorUpdatesAreRefusedOnTheMainQueueAfterReturn) {
  std::unique_ptr<zubsdk::CompoundSensor> core = sample_compound_sensor(true);
  YQDCompoundSensor* compound = [YQDCompoundSensor wrapCompoundSensor:core.get() withParent:nil disposable:NO];
  YQDPresenceSensorState* state = [[[YQDPresenceSensorState alloc] init] autorelease];
  [state setPresence:@(YES)];
  YQDPresenceSensorConfiguration* configuration = [[[YQDPresenceSensorConfiguration alloc] init] autorelease];
  [configuration setSensitivity:@(1)];

  zub_test::RecordedCompletion recorded;
  YQDCompletionHandler handler = recorded.block();
  zub_test::started_and_returned(^{
    [compound updateState:state completionHandler:handler];
    [compound updateConfiguration:configuration completionHandler:handler];
    [compound updateState:state allowedConnectionTypes:YQDBridgeConnectionTypeLocal completionHandler:handler sendDeltasOnly:NO];
  });
  EXPECT_TRUE(recorded.calls().empty());
  ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return recorded.calls().size() >= 3; }, std::chrono::seconds(10)));
  zubsdk_ios::drain_main();
  const std::vector<zub_test::CompletionCall> calls = recorded.calls();
  ASSERT_EQ(calls.size(), 3u);
  for (const zub_test::CompletionCall& call : calls) {
    EXPECT_TRUE(call.start_returned);
    EXPECT_EQ(call.thread, std::this_thread::get_id());
    EXPECT_EQ(call.code, -4);
    ASSERT_EQ([call.errors count], 1u);
    EXPECT_TRUE([[[call.errors objectAtIndex:0] errorMessage] isEqualToString:@"Invalid method call!"]);
  }

  // Without its core object: empty members, not complete, -101.
  YQDCompoundSensor* bare = [[[YQDCompoundSensor alloc] init] autorelease];
  EXPECT_EQ([[bare getDevices] count], 0u);
  EXPECT_EQ([[bare getDevicesOfType:YQDDomainTypePresenceSensor] count], 0u);
  EXPECT_EQ([bare getDeviceOfType:YQDDomainTypePresenceSensor withIdentifier:@"11"], nil);
  EXPECT_FALSE([bare isComplete]);
  zub_test::RecordedCompletion refused;
  [bare updateState:state completionHandler:refused.block()];
  ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return !refused.calls().empty(); }, std::chrono::seconds(10)));
  EXPECT_EQ(refused.calls()[0].code, -101);
}

}  // namespace
