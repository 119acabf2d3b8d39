// Rules with their cached conditions and actions: elements are copies, a
// change reaches the rule only through the list setters, kept elements stay
// usable, the status numbers, and the wrap dispatch row.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "objc/support/ObjcTest.h"
#include "src/domain/object/resource/Rule.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/light/YQDLightState+Private.h"
#import "wrappers/objc/resource/YQDClipAction+Private.h"
#import "wrappers/objc/rule/YQDClipCondition+Private.h"
#import "wrappers/objc/rule/YQDRule+Private.h"

namespace {

class RuleTest : public zub_test::ObjcTest {
 protected:
  static std::string rule_text(NSString* text) { return text == nil ? "(nil)" : [text UTF8String]; }

  static YQDLightPoint* rule_light(NSString* identifier) {
    YQDLightPoint* light = [[[YQDLightPoint alloc] init] autorelease];
    [light setIdentifier:identifier];
    return light;
  }

  static YQDClipAction* rule_action(NSString* light_id) {
    YQDLightState* state = [[[YQDLightState alloc] init] autorelease];
    [state setOn:@(YES)];
    return [YQDClipAction actionForUpdateState:state onDevice:rule_light(light_id) bridgeVersion:nil];
  }

  static YQDClipCondition* rule_condition(NSNumber* brightness) {
    return [YQDClipCondition conditionForDevice:rule_light(@"3")
                                      attribute:YQDClipConditionAttributeLightStateBrightness
                                    greaterThan:brightness];
  }
};

TEST_F(RuleTest, NewRuleHasNoStatusAndNoLists) {
  YQDRule* rule = [[[YQDRule alloc] init] autorelease];
  EXPECT_EQ([rule ruleStatus], -1);
  EXPECT_EQ([rule conditions], nil);
  EXPECT_EQ([rule actions], nil);
  EXPECT_EQ([rule owner], nil);
  EXPECT_EQ([rule timesTriggered], nil);
  [rule setOwner:@"app"];
  [rule setRecycle:@(YES)];
  EXPECT_EQ(rule_text([rule owner]), "app");
  EXPECT_EQ([[rule recycle] boolValue], YES);
}

TEST_F(RuleTest, StatusNumbersCrossUnchanged) {
  YQDRule* rule = [[[YQDRule alloc] init] autorelease];
  for (int status : {1, 2, 5, 0, 9, -1}) {
    [rule setRuleStatus:status];
    EXPECT_EQ([rule ruleStatus], status);
  }
  std::unique_ptr<zubsdk::clip::RuleStatus> unset = [YQDRuleStatusWrapper unwrapRuleStatus:0];
  ASSERT_NE(unset, nullptr);
  EXPECT_TRUE(*unset == zubsdk::clip::None());
  EXPECT_EQ([YQDRuleStatusWrapper unwrapRuleStatus:-1], nullptr);
  const zubsdk::clip::RuleStatus none_member(zubsdk::clip::RULE_STATUS_TYPE_NONE);
  EXPECT_EQ([YQDRuleStatusWrapper wrapRuleStatus:&none_member], 0);
  EXPECT_EQ([YQDRuleStatusWrapper wrapRuleStatus:nullptr], -1);
}

TEST_F(RuleTest, NilAddsMakeEmptyListsAndNilSetsRemoveThem) {
  YQDRule* rule = [[[YQDRule alloc] init] autorelease];
  [rule addAction:nil];
  [rule addCondition:nil];
  ASSERT_NE([rule actions], nil);
  EXPECT_EQ([[rule actions] count], 0u);
  ASSERT_NE([rule conditions], nil);
  EXPECT_EQ([[rule conditions] count], 0u);
  [rule setActions:@[]];
  ASSERT_NE([rule actions], nil);
  EXPECT_EQ([[rule actions] count], 0u);
  [rule setActions:nil];
  [rule setConditions:nil];
  EXPECT_EQ([rule actions], nil);
  EXPECT_EQ([rule conditions], nil);
  EXPECT_EQ([rule cppRule]->get_actions(), nullptr);
}

TEST_F(RuleTest, ElementsAreCopiesUntilTheListIsSetAgain) {
  YQDRule* rule = [[[YQDRule alloc] init] autorelease];
  YQDClipAction* passed = rule_action(@"3");
  [rule addAction:passed];
  [passed setAddress:@"/lights/9/state"];
  ASSERT_EQ([[rule actions] count], 1u);
  YQDClipAction* held = [[rule actions] lastObject];
  EXPECT_NE(held, passed);
  EXPECT_EQ(rule_text([held address]), "/lights/3/state");
  EXPECT_EQ(rule_text([held method]), "PUT");

  [held setAddress:@"/lights/4/state"];
  EXPECT_STREQ([rule cppRule]->get_actions()->elements()[0]->get_address()->get(), "/lights/3/state")
      << "an element edit stays in its copy";
  [rule setActions:[rule actions]];
  EXPECT_STREQ([rule cppRule]->get_actions()->elements()[0]->get_address()->get(), "/lights/4/state");

  YQDClipCondition* condition = rule_condition(@5);
  [rule setConditions:@[ condition ]];
  YQDClipCondition* kept = [[[rule conditions] objectAtIndex:0] retain];
  [kept setValue:@"8"];
  EXPECT_STREQ([rule cppRule]->get_conditions()->elements()[0]->get_value()->get(), "5");
  [rule addCondition:rule_condition(@6)];
  [rule setConditions:@[ rule_condition(@7) ]];
  EXPECT_EQ(rule_text([kept value]), "8") << "a kept element stays usable with its values";
  EXPECT_EQ(rule_text([kept address]), "/lights/3/state/bri");
  [kept release];
  ASSERT_EQ([[rule conditions] count], 1u);
  EXPECT_EQ(rule_text([[[rule conditions] objectAtIndex:0] value]), "7");
}

TEST_F(RuleTest, RepeatedReadsOfTheListsFreeEveryCopy) {
  YQDRule* rule = [[[YQDRule alloc] init] autorelease];
  [rule setConditions:@[ rule_condition(@5), rule_condition(@6) ]];
  [rule setActions:@[ rule_action(@"3") ]];
  // Each setter left a fresh cache; a new wrapper of the same core rule loads
  // its own lists on each read.
  std::shared_ptr<zubsdk::Rule> core = [rule cppRule];
  for (int round = 0; round < 10000; ++round) {
    @autoreleasepool {
      YQDRule* view = [YQDRule wrapRule:core.get() withParent:nil disposable:NO];
      ASSERT_EQ([[view conditions] count], 2u);
      ASSERT_EQ([[view actions] count], 1u);
    }
  }
}

TEST_F(RuleTest, DescriptionListsCreatedFirstAndRecycleLast) {
  YQDRule* rule = [[[YQDRule alloc] init] autorelease];
  NSArray* keys = [rule propertiesForDescription];
  const NSUInteger created = [keys indexOfObject:@"created"];
  ASSERT_NE(created, static_cast<NSUInteger>(NSNotFound));
  EXPECT_EQ([[keys lastObject] isEqual:@"recycle"], YES);
  for (NSString* key in @[ @"owner", @"conditions", @"actions", @"ruleStatus", @"lastTriggered", @"timesTriggered" ]) {
    EXPECT_GT([keys indexOfObject:key], created) << [key UTF8String];
  }
}

TEST_F(RuleTest, CoreRulesWrapAsRules) {
  zubsdk::Rule core;
  YQDBridgeResource* wrapped = [YQDBridgeResource wrapBridgeResource:&core withParent:nil disposable:NO];
  EXPECT_EQ([wrapped isKindOfClass:[YQDRule class]], YES);
  EXPECT_EQ([YQDRule wrapRule:nullptr withParent:nil disposable:NO], nil);
}

}  // namespace
