// A rule fetched from the bridge simulator over HTTP: the fetch reloads the
// cached conditions and actions, while wrappers taken before keep theirs and
// stay usable, also once the rule's wrapper is gone.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "objc/support/ObjcConnectedBridge.h"
#include "simulator/core/Json.h"
#import "objc/support/RecordedCompletion.h"
#include "src/domain/object/resource/Rule.h"
#include "wrappers/objc/platform/MainQueue.h"
#import "wrappers/objc/resource/YQDClipAction+Private.h"
#import "wrappers/objc/rule/YQDClipCondition+Private.h"
#import "wrappers/objc/rule/YQDRule+Private.h"

namespace {

constexpr std::chrono::milliseconds RULE_ROAD_WAIT{10000};
constexpr YQDBridgeConnectionType RULE_ROAD_LOCAL = YQDBridgeConnectionTypeLocal;

class RuleRoadTest : public zub_test::ObjcConnectedBridge {
 protected:
  static std::string rule_road_text(NSString* text) { return text == nil ? "(nil)" : [text UTF8String]; }
};

TEST_F(RuleRoadTest, AFetchReloadsTheListsAndOldWrappersKeepTheirValues) {
  auto* core = dynamic_cast<zubsdk::Rule*>(core_resource_copy(zubsdk::DOMAIN_TYPE_RULE, "1"));
  ASSERT_NE(core, nullptr);
  YQDRule* rule = [YQDRule wrapRule:core withParent:nil disposable:YES];
  ASSERT_EQ([[rule conditions] count], 2u);
  EXPECT_EQ([rule ruleStatus], 1);
  [rule setConditions:@[ [[rule conditions] objectAtIndex:0] ]];
  [rule setActions:@[]];
  YQDClipCondition* old_condition = [[[rule conditions] objectAtIndex:0] retain];
  [old_condition setValue:@"2002"];
  NSArray* old_actions = [[rule actions] retain];

  zub_test::RecordedCompletion fetched;
  [rule fetchWithAllowedConnections:RULE_ROAD_LOCAL completionHandler:fetched.block()];
  ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return !fetched.calls().empty(); }, RULE_ROAD_WAIT));
  zubsdk_ios::drain_main();
  ASSERT_EQ(fetched.calls().size(), 1u);
  EXPECT_EQ(fetched.calls()[0].code, 0);

  ASSERT_EQ([[rule conditions] count], 2u) << "the fetched conditions, not the cache of before";
  EXPECT_EQ(rule_road_text([[[rule conditions] objectAtIndex:0] value]), "1002");
  EXPECT_EQ([[[rule conditions] objectAtIndex:1] clipOperator], YQDClipConditionOperatorHasChanged);
  ASSERT_EQ([[rule actions] count], 1u);
  EXPECT_EQ(rule_road_text([[[rule actions] objectAtIndex:0] address]), "/groups/1/action");
  EXPECT_EQ(rule_road_text([old_condition value]), "2002") << "the old wrapper keeps its value";
  EXPECT_EQ(rule_road_text([old_condition address]), "/sensors/2/state/buttonevent");
  EXPECT_EQ([old_actions count], 0u);
  [old_actions release];
  [old_condition release];
}

TEST_F(RuleRoadTest, OldElementWrappersStayUsableAfterAFetchOfChangedValues) {
  YQDClipCondition* old_condition = nil;
  YQDClipAction* old_action = nil;
  @autoreleasepool {
    auto* core = dynamic_cast<zubsdk::Rule*>(core_resource_copy(zubsdk::DOMAIN_TYPE_RULE, "1"));
    ASSERT_NE(core, nullptr);
    YQDRule* rule = [YQDRule wrapRule:core withParent:nil disposable:YES];
    ASSERT_EQ([[rule conditions] count], 2u);
    ASSERT_EQ([[rule actions] count], 1u);
    old_condition = [[[rule conditions] objectAtIndex:0] retain];
    old_action = [[[rule actions] objectAtIndex:0] retain];

    // The bridge's rule changes behind the application's back.
    change_simulator_model([](zubsim::BridgeModel& model) {
      zubsim::Json& changed = model.resources["rules"]["1"];
      changed["conditions"][0]["value"] = "1003";
      changed["actions"][0]["body"] = {{"scene", "sim0000000scene2"}};
    });
    zub_test::RecordedCompletion fetched;
    [rule fetchWithAllowedConnections:RULE_ROAD_LOCAL completionHandler:fetched.block()];
    ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return !fetched.calls().empty(); }, RULE_ROAD_WAIT));
    zubsdk_ios::drain_main();
    ASSERT_EQ(fetched.calls().size(), 1u);
    ASSERT_EQ(fetched.calls()[0].code, 0);

    ASSERT_EQ([[rule conditions] count], 2u);
    EXPECT_EQ(rule_road_text([[[rule conditions] objectAtIndex:0] value]), "1003") << "the caches are reloaded";
    ASSERT_EQ([[rule actions] count], 1u);
    EXPECT_NE(rule_road_text([[[rule actions] objectAtIndex:0] body]).find("sim0000000scene2"), std::string::npos);
    EXPECT_NE([[rule conditions] objectAtIndex:0], old_condition);

    // Writing an old element reaches neither the rule nor its new elements.
    [old_condition setValue:@"4004"];
    EXPECT_EQ(rule_road_text([[[rule conditions] objectAtIndex:0] value]), "1003");
  }
  // The rule's wrapper is gone: the old elements still hold their own copies.
  EXPECT_EQ(rule_road_text([old_condition value]), "4004");
  EXPECT_EQ(rule_road_text([old_condition address]), "/sensors/2/state/buttonevent");
  EXPECT_EQ([old_condition clipOperator], YQDClipConditionOperatorEqualTo);
  EXPECT_EQ(rule_road_text([old_action address]), "/groups/1/action");
  EXPECT_NE(rule_road_text([old_action body]).find("sim0000000scene1"), std::string::npos)
      << rule_road_text([old_action body]);
  EXPECT_NE([old_action description], nil);
  [old_action release];
  [old_condition release];
}

}  // namespace
