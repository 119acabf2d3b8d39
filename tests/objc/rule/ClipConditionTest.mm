// Rule conditions made from Objective-C model objects: one table of
// initialisers and factories with what each condition holds, the attribute
// and operator converters, and the array conversions.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objc/device/CoreBridgeDevice.h"
#include "objc/support/ObjcTest.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/types/ClipConditionAttributes.h"
#include "src/domain/types/timepattern/TimePatterns.h"
#include "test_support/LogCapture.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/resource/YQDGroup+Private.h"
#import "wrappers/objc/rule/YQDClipCondition+Private.h"
#import "wrappers/objc/sensor/YQDSensorFamilies+Private.h"
#import "wrappers/objc/timepattern/YQDTimePattern+Private.h"

namespace {

class ClipConditionTest : public zub_test::ObjcTest {
 protected:
  static std::string condition_text(NSString* text) { return text == nil ? "(nil)" : [text UTF8String]; }

  static YQDLightPoint* condition_light(NSString* identifier) {
    YQDLightPoint* light = [[[YQDLightPoint alloc] init] autorelease];
    [light setIdentifier:identifier];
    return light;
  }

  static YQDBridgeResource* condition_rule(const char* identifier) {
    const zubsdk::clip::String id(identifier);
    auto rule = std::make_shared<zubsdk::Rule>(&id, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr);
    return [[[YQDBridgeResource alloc]
        initWithCppDomainObject:std::static_pointer_cast<zubsdk::IDomainObject>(rule)] autorelease];
  }

  static YQDDevice* condition_bridge() {
    std::shared_ptr<zubsdk::IDevice> bridge(zub_test::make_core_bridge_device().release());
    return [[[YQDDevice alloc] initWithCppDomainObject:std::static_pointer_cast<zubsdk::IDomainObject>(bridge)]
        autorelease];
  }

  static YQDTimePattern* condition_pattern() {
    auto pattern = std::make_shared<zubsdk::TruncatedTimePattern>(zubsdk::TimePatternTime{10, 30, 0});
    return [[[YQDTruncatedTimePattern alloc] initWithCppTruncatedTimePattern:pattern withParent:nil andRoot:nil]
        autorelease];
  }

  static std::string pattern_text(YQDTimePattern* pattern) {
    const std::unique_ptr<char[]> text([pattern cppTimePattern]->to_string());
    return text.get();
  }
};

struct ConditionRow {
  const char* name;
  std::function<YQDClipCondition*()> make;
  bool built;
  std::string address;
  YQDClipConditionOperator clip_operator;
  std::string value;  // "(nil)" for none
  YQDClipConditionAttribute attribute;
  NSInteger data_type;
  bool device;    // device wraps a copy of the target
  const char* resource;  // identifier of the copy resource wraps; null: no resource
};

TEST_F(ClipConditionTest, EachFormBuildsItsConditionOrNil) {
  YQDLightPoint* light = condition_light(@"3");
  YQDLightPoint* nameless = condition_light(nil);
  YQDBridgeResource* rule = condition_rule("2");
  YQDDevice* bridge = condition_bridge();
  YQDGroup* group = [[[YQDGroup alloc] init] autorelease];
  [group setIdentifier:@"5"];
  YQDPresenceSensor* motion = [[[YQDPresenceSensor alloc] init] autorelease];
  [motion setIdentifier:@"7"];
  YQDTimePattern* pattern = condition_pattern();
  const std::string when = pattern_text(pattern);
  const std::vector<ConditionRow> rows = {
      {"on equals YES", [=] { return [YQDClipCondition conditionForDevice:light attribute:YQDClipConditionAttributeLightStateOn equals:@(YES)]; },
       true, "/lights/3/state/on", YQDClipConditionOperatorEqualTo, "true", YQDClipConditionAttributeLightStateOn, 1, true, nullptr},
      {"numberWithBool is a boolean", [=] { return [YQDClipCondition conditionForDevice:light attribute:YQDClipConditionAttributeLightStateOn equals:[NSNumber numberWithBool:NO]]; },
       true, "/lights/3/state/on", YQDClipConditionOperatorEqualTo, "false", YQDClipConditionAttributeLightStateOn, 1, true, nullptr},
      {"@1 is an integer", [=] { return [YQDClipCondition conditionForDevice:light attribute:YQDClipConditionAttributeLightStateBrightness equals:@1]; },
       true, "/lights/3/state/bri", YQDClipConditionOperatorEqualTo, "1", YQDClipConditionAttributeLightStateBrightness, 2, true, nullptr},
      {"numberWithChar is an integer", [=] { return [YQDClipCondition conditionForDevice:light attribute:YQDClipConditionAttributeLightStateBrightness equals:[NSNumber numberWithChar:1]]; },
       true, "/lights/3/state/bri", YQDClipConditionOperatorEqualTo, "1", YQDClipConditionAttributeLightStateBrightness, 2, true, nullptr},
      {"brightness equals 200", [=] { return [YQDClipCondition conditionForDevice:light attribute:YQDClipConditionAttributeLightStateBrightness equals:@200]; },
       true, "/lights/3/state/bri", YQDClipConditionOperatorEqualTo, "200", YQDClipConditionAttributeLightStateBrightness, 2, true, nullptr},
      {"a string value", [=] { return [YQDClipCondition conditionForDevice:light attribute:YQDClipConditionAttributeLightStateBrightness equals:@"200"]; },
       false, "", YQDClipConditionOperatorUnknown, "", YQDClipConditionAttributeUnknown, 0, false, nullptr},
      {"less than", [=] { return [[[YQDClipCondition alloc] initForDevice:light attribute:YQDClipConditionAttributeLightStateHue lessThan:@(-3)] autorelease]; },
       true, "/lights/3/state/hue", YQDClipConditionOperatorLessThan, "-3", YQDClipConditionAttributeLightStateHue, 2, true, nullptr},
      {"rule greater than 5", [=] { return [YQDClipCondition conditionForResource:rule attribute:YQDClipConditionAttributeRuleTimesTriggered greaterThan:@5]; },
       true, "/rules/2/timestriggered", YQDClipConditionOperatorGreaterThan, "5", YQDClipConditionAttributeRuleTimesTriggered, 2, false, "2"},
      {"a resource in a device form is a resource", [=] { return [YQDClipCondition conditionForDevice:(YQDDevice*)rule attributeHasChanged:YQDClipConditionAttributeRuleLastTriggered]; },
       true, "/rules/2/lasttriggered", YQDClipConditionOperatorHasChanged, "(nil)", YQDClipConditionAttributeRuleLastTriggered, 3, false, "2"},
      {"group any on", [=] { return [YQDClipCondition conditionForResource:group attribute:YQDClipConditionAttributeGroupStateAnyOn equals:@(YES)]; },
       true, "/groups/5/state/any_on", YQDClipConditionOperatorEqualTo, "true", YQDClipConditionAttributeGroupStateAnyOn, 1, false, "5"},
      {"has changed", [=] { return [[[YQDClipCondition alloc] initForDevice:light attributeHasChanged:YQDClipConditionAttributeLightStateReachable] autorelease]; },
       true, "/lights/3/state/reachable", YQDClipConditionOperatorHasChanged, "(nil)", YQDClipConditionAttributeLightStateReachable, 1, true, nullptr},
      {"sensor presence stable", [=] { return [YQDClipCondition conditionForDevice:motion attribute:YQDClipConditionAttributeSensorStatePresence hasNotChangedFor:pattern]; },
       true, "/sensors/7/state/presence", YQDClipConditionOperatorHasNotChangedFor, when, YQDClipConditionAttributeUnknown, 0, false, nullptr},
      {"time test", [=] { return [YQDClipCondition conditionForDevice:light attribute:YQDClipConditionAttributeLightStateOn hasNotChangedFor:pattern]; },
       true, "/lights/3/state/on", YQDClipConditionOperatorHasNotChangedFor, when, YQDClipConditionAttributeUnknown, 0, false, nullptr},
      {"bridge local time", [=] { return [YQDClipCondition conditionForDevice:bridge attribute:YQDClipConditionAttributeBridgeConfigurationLocalTime isIn:pattern]; },
       true, "/config/localtime", YQDClipConditionOperatorIsIn, when, YQDClipConditionAttributeUnknown, 0, false, nullptr},
      {"bridge value test", [=] { return [YQDClipCondition conditionForDevice:bridge attribute:YQDClipConditionAttributeBridgeConfigurationLocalTime equals:@1]; },
       false, "", YQDClipConditionOperatorUnknown, "", YQDClipConditionAttributeUnknown, 0, false, nullptr},
      {"a light without identifier", [=] { return [YQDClipCondition conditionForDevice:nameless attribute:YQDClipConditionAttributeLightStateOn equals:@(YES)]; },
       false, "", YQDClipConditionOperatorUnknown, "", YQDClipConditionAttributeUnknown, 0, false, nullptr},
      {"nil pattern", [=] { return [YQDClipCondition conditionForResource:rule attribute:YQDClipConditionAttributeRuleLastTriggered isNotIn:nil]; },
       false, "", YQDClipConditionOperatorUnknown, "", YQDClipConditionAttributeUnknown, 0, false, nullptr},
      {"operator 0", [=] { return [[[YQDClipCondition alloc] initClipConditionForDomainObject:light attribute:YQDClipConditionAttributeLightStateOn clipOperator:YQDClipConditionOperatorNone value:@(YES)] autorelease]; },
       false, "", YQDClipConditionOperatorUnknown, "", YQDClipConditionAttributeUnknown, 0, false, nullptr},
      {"operator 10", [=] { return [[[YQDClipCondition alloc] initClipConditionForDomainObject:light attribute:YQDClipConditionAttributeLightStateOn clipOperator:(YQDClipConditionOperator)10 value:@(YES)] autorelease]; },
       false, "", YQDClipConditionOperatorUnknown, "", YQDClipConditionAttributeUnknown, 0, false, nullptr},
      {"attribute outside the table", [=] { return [YQDClipCondition conditionForDevice:light attribute:(YQDClipConditionAttribute)40 equals:@1]; },
       true, "/lights/3/unknownattribute", YQDClipConditionOperatorEqualTo, "1", YQDClipConditionAttributeUnknown, 0, true, nullptr},
  };
  for (const ConditionRow& row : rows) {
    SCOPED_TRACE(row.name);
    YQDClipCondition* condition = row.make();
    if (!row.built) {
      EXPECT_EQ(condition, nil);
      continue;
    }
    ASSERT_NE(condition, nil);
    EXPECT_EQ(condition_text([condition address]), row.address);
    EXPECT_EQ([condition clipOperator], row.clip_operator);
    EXPECT_EQ(condition_text([condition value]), row.value);
    EXPECT_EQ([condition attribute], row.attribute);
    EXPECT_EQ([condition dataType], row.data_type);
    if (row.device) {
      ASSERT_NE([condition device], nil);
      EXPECT_NE([condition device], light);
      EXPECT_NE([[condition device] cppDevice].get(), [light cppDevice].get());
      EXPECT_EQ(condition_text([[condition device] identifier]), "3");
      EXPECT_EQ([condition device], [condition device]) << "the device view is cached";
    } else {
      EXPECT_EQ([condition device], nil);
    }
    if (row.resource != nullptr) {
      ASSERT_NE([condition resource], nil);
      EXPECT_NE([[condition resource] cppBridgeResource].get(), [group cppBridgeResource].get());
      EXPECT_NE([[condition resource] cppBridgeResource].get(), [rule cppBridgeResource].get());
      EXPECT_EQ(condition_text([[condition resource] identifier]), row.resource);
      EXPECT_EQ([condition resource], [condition resource]);
    } else {
      EXPECT_EQ([condition resource], nil);
    }
  }
}

TEST_F(ClipConditionTest, SettersChangeTheStoredFieldsAndDerivedOnesStay) {
  YQDClipCondition* condition = [YQDClipCondition conditionForDevice:condition_light(@"3")
                                                           attribute:YQDClipConditionAttributeLightStateOn
                                                              equals:@(YES)];
  ASSERT_NE(condition, nil);
  [condition setAddress:@"/lights/4/state/on"];
  [condition setValue:@"false"];
  [condition setClipOperator:YQDClipConditionOperatorHasChanged];
  [condition setAttribute:YQDClipConditionAttributeGroupStateAnyOn];
  [condition setDataType:3];
  [condition setDevice:nil];
  EXPECT_EQ(condition_text([condition address]), "/lights/4/state/on");
  EXPECT_EQ(condition_text([condition value]), "false");
  EXPECT_EQ([condition clipOperator], YQDClipConditionOperatorHasChanged);
  EXPECT_EQ([condition attribute], YQDClipConditionAttributeLightStateOn);
  EXPECT_EQ([condition dataType], 1);
  EXPECT_NE([condition device], nil);
  [condition setClipOperator:YQDClipConditionOperatorNone];
  EXPECT_EQ([condition clipOperator], YQDClipConditionOperatorNone);
  [condition setClipOperator:YQDClipConditionOperatorUnknown];
  EXPECT_EQ([condition clipOperator], YQDClipConditionOperatorUnknown);
  [condition setAddress:nil];
  EXPECT_EQ([condition address], nil);

  YQDClipCondition* empty = [[[YQDClipCondition alloc] init] autorelease];
  EXPECT_EQ([empty address], nil);
  EXPECT_EQ([empty clipOperator], YQDClipConditionOperatorUnknown);
  EXPECT_EQ([empty attribute], YQDClipConditionAttributeUnknown);
  EXPECT_EQ([empty dataType], 0);
  EXPECT_EQ([empty device], nil);
  EXPECT_EQ([empty resource], nil);
}

TEST_F(ClipConditionTest, AttributesConvertBothWays) {
  for (NSInteger value = 0; value <= 31; ++value) {
    const zubsdk::ClipConditionAttribute record = [YQDClipConditionAttributeWrapper
        unwrapClipConditionAttribute:static_cast<YQDClipConditionAttribute>(value)];
    EXPECT_NE(record.value_type, 0) << value;
    EXPECT_EQ([YQDClipConditionAttributeWrapper wrapClipConditionAttribute:&record], value);
  }
  // A record of the same path text from elsewhere (a parsed rule) converts too.
  const std::string path = zubsdk::ClipConditionAttributes::Sensor::Configuration::THRESHOLD_OFFSET.path;
  const zubsdk::ClipConditionAttribute parsed = {2, path.c_str()};
  EXPECT_EQ([YQDClipConditionAttributeWrapper wrapClipConditionAttribute:&parsed],
            YQDClipConditionAttributeSensorConfigurationThresholdOffset);
  EXPECT_EQ([YQDClipConditionAttributeWrapper wrapClipConditionAttribute:nullptr], YQDClipConditionAttributeUnknown);
  for (NSInteger outside : {-1, 32, 1000}) {
    const zubsdk::ClipConditionAttribute record = [YQDClipConditionAttributeWrapper
        unwrapClipConditionAttribute:static_cast<YQDClipConditionAttribute>(outside)];
    EXPECT_EQ(record.value_type, 0);
    EXPECT_STREQ(record.path, "unknownattribute");
    EXPECT_EQ([YQDClipConditionAttributeWrapper wrapClipConditionAttribute:&record],
              YQDClipConditionAttributeUnknown);
  }
}

TEST_F(ClipConditionTest, OperatorsConvertBothWaysAndUnknownNumbersAreRefused) {
  EXPECT_EQ([YQDClipConditionOperatorWrapper unwrapClipOperator:YQDClipConditionOperatorUnknown], nullptr);
  std::unique_ptr<zubsdk::clip::ClipConditionOperator> unset =
      [YQDClipConditionOperatorWrapper unwrapClipOperator:YQDClipConditionOperatorNone];
  ASSERT_NE(unset, nullptr);
  EXPECT_TRUE(*unset == zubsdk::clip::None());
  EXPECT_EQ([YQDClipConditionOperatorWrapper wrapClipOperator:unset.get()], YQDClipConditionOperatorNone);
  EXPECT_EQ([YQDClipConditionOperatorWrapper wrapClipOperator:nullptr], YQDClipConditionOperatorUnknown);
  for (NSInteger value = 1; value <= 9; ++value) {
    std::unique_ptr<zubsdk::clip::ClipConditionOperator> op =
        [YQDClipConditionOperatorWrapper unwrapClipOperator:static_cast<YQDClipConditionOperator>(value)];
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(static_cast<NSInteger>(op->get()), value);
    EXPECT_EQ([YQDClipConditionOperatorWrapper wrapClipOperator:op.get()], value);
  }
  EXPECT_EQ(zubsdk::clip::ClipConditionOperator(zubsdk::clip::CLIP_CONDITION_OPERATOR_TYPE_DDX).get(),
            [YQDClipConditionOperatorWrapper unwrapClipOperator:YQDClipConditionOperatorHasChangedLongerThan]->get());
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  EXPECT_EQ([YQDClipConditionOperatorWrapper unwrapClipOperator:(YQDClipConditionOperator)12], nullptr);
  EXPECT_EQ([YQDClipConditionOperatorWrapper unwrapClipOperator:(YQDClipConditionOperator)-2], nullptr);
  EXPECT_EQ(capture.count_containing("unwrapClipOperator: no operator numbered 12"), 1u);
  EXPECT_EQ(capture.count_containing("unwrapClipOperator: no operator numbered -2"), 1u);
}

TEST_F(ClipConditionTest, ArraysConvertCopiesBothWays) {
  EXPECT_EQ([YQDClipCondition unwrapClipConditionArray:nil], nullptr);
  std::unique_ptr<zubsdk::clip::Array<zubsdk::ClipCondition>> empty = [YQDClipCondition unwrapClipConditionArray:@[]];
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(*empty == zubsdk::clip::None());
  EXPECT_EQ([YQDClipCondition wrapClipConditionArray:nullptr withParent:nil disposable:NO], nil);

  YQDLightPoint* light = condition_light(@"3");
  YQDClipCondition* first = [YQDClipCondition conditionForDevice:light
                                                       attribute:YQDClipConditionAttributeLightStateOn
                                                          equals:@(YES)];
  YQDClipCondition* second = [YQDClipCondition conditionForDevice:light
                                                        attribute:YQDClipConditionAttributeLightStateHue
                                                      greaterThan:@7];
  std::unique_ptr<zubsdk::clip::Array<zubsdk::ClipCondition>> core =
      [YQDClipCondition unwrapClipConditionArray:@[ first, @"not a condition", second ]];
  ASSERT_NE(core, nullptr);
  ASSERT_EQ(core->elements().size(), 2u);
  EXPECT_NE(core->elements()[0], [first cppClipCondition].get());

  // Wrapped as views (NO), each element still owns its copy: the counters and
  // the leak checker of the fixture see every copy freed.
  for (int round = 0; round < 3; ++round) {
    @autoreleasepool {
      NSMutableArray* wrapped = [YQDClipCondition wrapClipConditionArray:core.get() withParent:nil disposable:NO];
      ASSERT_EQ([wrapped count], 2u);
      YQDClipCondition* hue = [wrapped objectAtIndex:1];
      EXPECT_EQ(condition_text([hue value]), "7");
      [hue setValue:@"9"];
      EXPECT_STREQ(core->elements()[1]->get_value()->get(), "7") << "an element edit stays in its copy";
    }
  }
}

}  // namespace
