// CLIP actions built from Objective-C model objects: one table of creators
// with the address, method, type, body and children each gives, the recall
// refusals, the masked description, and the array conversions.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objc/support/ObjcTest.h"
#include "src/domain/object/ClipActionBuilder.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/resource/Rule.h"
#include "test_support/domain/ModelSamples.h"
#import "wrappers/objc/configuration/YQDBridgeConfiguration+Private.h"
#import "wrappers/objc/light/YQDLightConfiguration+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#include "wrappers/objc/platform/LiveCounters.h"
#import "wrappers/objc/resource/YQDClipAction+Private.h"
#import "wrappers/objc/resource/YQDGroup+Private.h"
#import "wrappers/objc/resource/YQDScene+Private.h"

namespace {

class ClipActionTest : public zub_test::ObjcTest {
 protected:
  static std::string action_text(NSString* text) { return text == nil ? "(nil)" : [text UTF8String]; }

  static YQDLightPoint* action_light(NSString* identifier) {
    YQDLightPoint* light = [[[YQDLightPoint alloc] init] autorelease];
    [light setIdentifier:identifier];
    return light;
  }

  static YQDLightState* switch_on() {
    YQDLightState* state = [[[YQDLightState alloc] init] autorelease];
    [state setOn:@(YES)];
    return state;
  }

  static YQDGroup* action_group(NSString* identifier) {
    YQDGroup* group = [[[YQDGroup alloc] init] autorelease];
    [group setIdentifier:identifier];
    [group setName:@"Den"];
    [group setLightIdentifiers:@[ @"1" ]];
    return group;
  }

  static YQDScene* action_scene(NSString* identifier) {
    YQDScene* scene = [[[YQDScene alloc] init] autorelease];
    [scene setIdentifier:identifier];
    return scene;
  }
};

struct ClipActionRow {
  const char* name;
  std::function<YQDClipAction*()> make;
  const char* address;
  const char* method;
  int type;
  const char* body_piece;  // null: no body
  Class body_object;       // Nil: none
};

TEST_F(ClipActionTest, EachCreatorBuildsItsAddressMethodTypeAndBody) {
  YQDLightPoint* light = action_light(@"3");
  YQDLightState* on = switch_on();
  YQDLightConfiguration* configuration = [[[YQDLightConfiguration alloc] init] autorelease];
  [configuration setName:@"Desk"];
  YQDGroup* new_group = action_group(nil);
  YQDGroup* group_7 = action_group(@"7");
  YQDGroup* group_5 = action_group(@"5");
  YQDScene* scene = action_scene(@"abc");
  const std::vector<ClipActionRow> rows = {
      {"state with user", [=] { return [YQDClipAction actionForUpdateState:on onDevice:light bridgeVersion:nil userName:@"u"]; },
       "/api/u/lights/3/state", "PUT", 1, "\"on\":true", [YQDLightState class]},
      {"state without user", [=] { return [YQDClipAction actionForUpdateState:on onDevice:light bridgeVersion:nil]; },
       "/lights/3/state", "PUT", 1, "\"on\":true", [YQDLightState class]},
      {"configuration", [=] {
         return [[[YQDClipAction alloc] initForUpdateConfiguration:configuration onDevice:light bridgeVersion:nil
                                                          userName:@"u"] autorelease];
       },
       "/api/u/lights/3", "PUT", 2, "\"name\":\"Desk\"", Nil},
      {"delete device", [=] { return [YQDClipAction actionForDeleteDevice:light bridgeVersion:nil userName:@"u"]; },
       "/api/u/lights/3", "DELETE", 3, nullptr, Nil},
      {"recall by id", [=] { return [YQDClipAction actionForRecallSceneWithId:@"abc" bridgeVersion:nil]; },
       "/groups/0/action", "PUT", 5, "{\"scene\":\"abc\"}", [YQDScene class]},
      {"recall by id on group 5", [=] {
         return [YQDClipAction actionForRecallSceneWithId:@"abc" onGroupWithId:@"5" bridgeVersion:nil];
       },
       "/groups/5/action", "PUT", 5, "{\"scene\":\"abc\"}", [YQDScene class]},
      {"recall scene on group", [=] {
         return [YQDClipAction actionForRecallScene:scene onGroup:group_5 bridgeVersion:nil userName:@"u"];
       },
       "/api/u/groups/5/action", "PUT", 5, "{\"scene\":\"abc\"}", [YQDScene class]},
      {"recall scene without group", [=] { return [YQDClipAction actionForRecallScene:scene bridgeVersion:nil]; },
       "/groups/0/action", "PUT", 5, "{\"scene\":\"abc\"}", [YQDScene class]},
      {"recall scene on group id", [=] {
         return [YQDClipAction actionForRecallScene:scene onGroupWithId:@"5" bridgeVersion:nil];
       },
       "/groups/5/action", "PUT", 5, "{\"scene\":\"abc\"}", [YQDScene class]},
      {"recall id on group object", [=] {
         return [YQDClipAction actionForRecallSceneWithId:@"abc" onGroup:group_5 bridgeVersion:nil];
       },
       "/groups/5/action", "PUT", 5, "{\"scene\":\"abc\"}", [YQDScene class]},
      {"group light state", [=] {
         return [YQDClipAction actionForApplyLightState:on toGroupId:@"5" bridgeVersion:nil userName:@"u"];
       },
       "/api/u/groups/5/action", "PUT", 4, "\"on\":true", [YQDLightState class]},
      {"create without id", [=] { return [YQDClipAction actionForCreateResource:new_group bridgeVersion:nil userName:@"u"]; },
       "/api/u/groups", "POST", 6, "\"name\":\"Den\"", [YQDGroup class]},
      {"create with id 7", [=] { return [YQDClipAction actionForCreateResource:group_7 bridgeVersion:nil userName:@"u"]; },
       "/api/u/groups/7", "PUT", 6, "\"name\":\"Den\"", [YQDGroup class]},
      {"update resource", [=] { return [YQDClipAction actionForUpdateResource:group_7 bridgeVersion:nil userName:@"u"]; },
       "/api/u/groups/7", "PUT", 8, "\"name\":\"Den\"", [YQDGroup class]},
      {"delete resource", [=] { return [YQDClipAction actionForDeleteResource:group_7 bridgeVersion:nil userName:@"u"]; },
       "/api/u/groups/7", "DELETE", 7, nullptr, Nil},
      {"identifier encoding", [=] {
         return [YQDClipAction actionForRecallSceneWithId:@"abc" onGroupWithId:@"a b/c" bridgeVersion:nil];
       },
       "/groups/a%20b%2fc/action", "PUT", 5, "{\"scene\":\"abc\"}", [YQDScene class]},
  };
  for (const ClipActionRow& row : rows) {
    YQDClipAction* action = row.make();
    ASSERT_NE(action, nil) << row.name;
    EXPECT_EQ(action_text([action address]), row.address) << row.name;
    EXPECT_EQ(action_text([action method]), row.method) << row.name;
    EXPECT_EQ([action actionType], row.type) << row.name;
    if (row.body_piece == nullptr) {
      EXPECT_EQ([action body], nil) << row.name;
    } else {
      EXPECT_NE(action_text([action body]).find(row.body_piece), std::string::npos)
          << row.name << ": " << action_text([action body]);
    }
    YQDDomainObject* body_object = [action bodyObject];
    EXPECT_EQ(body_object == nil ? Nil : [body_object class], row.body_object) << row.name;
    if (body_object != nil) {
      EXPECT_EQ([body_object parent], action) << row.name;
    }
  }
  YQDClipAction* state_action = rows[0].make();
  ASSERT_NE([state_action device], nil);
  EXPECT_EQ(action_text([[state_action device] identifier]), "3");
  EXPECT_EQ([[state_action device] class], [YQDLightPoint class]);
  // The caches are never refreshed.
  [state_action setAddress:@"/elsewhere"];
  EXPECT_EQ(action_text([state_action address]), "/elsewhere");
  EXPECT_EQ(action_text([[state_action device] identifier]), "3");
  // The derived values accept and change nothing.
  [state_action setActionType:7];
  [state_action setDevice:nil];
  EXPECT_EQ([state_action actionType], 1);
  EXPECT_NE([state_action device], nil);
}

TEST_F(ClipActionTest, RefusalsAndRecallsWithoutSceneIdentifierAnswerNil) {
  EXPECT_EQ([YQDClipAction actionForRecallSceneWithId:nil bridgeVersion:nil userName:@"u"], nil);
  EXPECT_EQ([YQDClipAction actionForRecallSceneWithId:nil onGroupWithId:@"5" bridgeVersion:nil], nil);
  EXPECT_EQ([YQDClipAction actionForRecallScene:nil bridgeVersion:nil], nil);
  EXPECT_EQ([YQDClipAction actionForRecallScene:action_scene(nil) bridgeVersion:nil], nil);
  EXPECT_EQ([YQDClipAction actionForRecallScene:action_scene(nil) onGroupWithId:@"5" bridgeVersion:nil], nil);
  EXPECT_EQ([YQDClipAction actionForRecallScene:action_scene(nil) onGroup:action_group(@"5") bridgeVersion:nil], nil);
  EXPECT_EQ([YQDClipAction actionForApplyLightState:switch_on() toGroupId:nil bridgeVersion:nil], nil);
  EXPECT_EQ([YQDClipAction actionForUpdateState:switch_on() onDevice:nil bridgeVersion:nil], nil);
  EXPECT_EQ([YQDClipAction actionForDeleteResource:nil bridgeVersion:nil], nil);
  EXPECT_EQ([[[YQDClipAction alloc] initWithBuilder:nullptr bridgeVersion:nil userName:nil] autorelease], nil);

  // A builder of the caller's: the first action, with the user name given.
  zubsdk::ClipActionBuilder builder;
  const zubsdk::clip::String scene_id("abc");
  builder.recall_scene(&scene_id, nullptr);
  YQDClipAction* built = [[[YQDClipAction alloc] initWithBuilder:&builder bridgeVersion:nil userName:@""] autorelease];
  ASSERT_NE(built, nil);
  EXPECT_EQ(action_text([built address]), "/api//groups/0/action") << "an empty user name counts as set";
}

// The bridge version reaches the builder: the action is what the core's own
// builder makes for that version.
TEST_F(ClipActionTest, ABridgeVersionBuildsWhatTheCoreBuilderBuildsForIt) {
  const zubsdk::clip::String api("1.16.0");
  const zubsdk::clip::String firmware("1916101010");
  const zubsdk::clip::String datastore("1.0");
  auto* core_version = new zubsdk::BridgeVersion(nullptr, &api, &firmware, &datastore);
  YQDBridgeVersion* version = [YQDBridgeVersion wrapBridgeVersion:core_version withParent:nil disposable:YES];
  ASSERT_NE(version, nil);
  YQDLightPoint* light = action_light(@"3");
  YQDLightState* state = switch_on();
  [state setBrightness:@(120)];
  YQDClipAction* action = [YQDClipAction actionForUpdateState:state onDevice:light bridgeVersion:version userName:@"u"];
  ASSERT_NE(action, nil);

  zubsdk::ClipActionBuilder builder;
  const zubsdk::clip::String user("u");
  builder.set_username(&user).update_device_state([light cppLightPoint].get(), [state cppLightState].get());
  std::unique_ptr<zubsdk::clip::Array<zubsdk::ClipAction>> expected = builder.build(core_version);
  ASSERT_NE(expected, nullptr);
  ASSERT_EQ(expected->elements().size(), 1u);
  ASSERT_NE(expected->elements()[0]->get_body(), nullptr);
  EXPECT_EQ(action_text([action body]), expected->elements()[0]->get_body()->get());
  EXPECT_EQ(action_text([action address]), expected->elements()[0]->get_address()->get());
}

TEST_F(ClipActionTest, TheDescriptionNeverShowsTheUserName) {
  YQDClipAction* action = [YQDClipAction actionForUpdateState:switch_on()
                                                     onDevice:action_light(@"3")
                                                bridgeVersion:nil
                                                     userName:@"secretUser51"];
  ASSERT_NE(action, nil);
  EXPECT_EQ(action_text([action address]), "/api/secretUser51/lights/3/state") << "the address itself is whole";
  const std::string described = action_text([action description]);
  EXPECT_EQ(described.find("secretUser51"), std::string::npos) << described;
  EXPECT_NE(described.find("/api/***/lights/3/state"), std::string::npos) << described;
}

// Each element owns the copy it wraps, whatever the flag: many reads of a
// rule's actions leave the live counters where they were, and the leak
// sanitizer finds nothing at exit.
TEST_F(ClipActionTest, ReadingARulesActionsManyTimesLeavesNothingBehind) {
  std::unique_ptr<zubsdk::Rule> rule = zub_test::ModelSamples::rule(0, 1, 2);
  ASSERT_NE(rule->get_actions(), nullptr);
  YQDClipAction* parent = [[[YQDClipAction alloc] init] autorelease];
  const int64_t wrappers_before = zubsdk_ios::live_wrappers();
  for (int i = 0; i < 10000; ++i) {
    @autoreleasepool {
      NSMutableArray* actions = [YQDClipAction wrapClipActionArray:rule->get_actions() withParent:parent disposable:NO];
      ASSERT_EQ([actions count], 2u);
      ASSERT_EQ([[actions objectAtIndex:0] parent], parent);
      ASSERT_NE([[actions objectAtIndex:0] cppClipAction].get(), rule->get_actions()->elements()[0]);
    }
  }
  EXPECT_EQ(zubsdk_ios::live_wrappers(), wrappers_before);
  EXPECT_EQ([YQDClipAction wrapClipActionArray:nullptr withParent:nil disposable:NO], nil);
}

TEST_F(ClipActionTest, UnwrappingAnEmptyListGivesAnUnsetArray) {
  EXPECT_EQ([YQDClipAction unwrapClipActionArray:nil], nullptr);
  std::unique_ptr<zubsdk::clip::Array<zubsdk::ClipAction>> none = [YQDClipAction unwrapClipActionArray:@[]];
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(*none == zubsdk::clip::None());
  YQDClipAction* action = [YQDClipAction actionForRecallSceneWithId:@"abc" bridgeVersion:nil];
  std::unique_ptr<zubsdk::clip::Array<zubsdk::ClipAction>> one =
      [YQDClipAction unwrapClipActionArray:@[ action, @"not an action" ]];
  ASSERT_NE(one, nullptr);
  EXPECT_FALSE(*one == zubsdk::clip::None());
  ASSERT_EQ(one->elements().size(), 1u);
  EXPECT_NE(one->elements()[0], [action cppClipAction].get());
}

}  // namespace
