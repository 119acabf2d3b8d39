// Groups from Objective-C against the bundled bridge simulator over real
// HTTP: applying a light state and a scene, and a fetch replacing the cached
// children.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "objc/support/ObjcConnectedBridge.h"
#import "objc/support/RecordedCompletion.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Scene.h"
#include "wrappers/objc/platform/MainQueue.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/resource/YQDGroup+Private.h"
#import "wrappers/objc/resource/YQDScene+Private.h"

namespace {

constexpr std::chrono::milliseconds GROUP_ROAD_WAIT{10000};
constexpr YQDBridgeConnectionType GROUP_ROAD_LOCAL = YQDBridgeConnectionTypeLocal;
constexpr const char* GROUP_ROAD_USER = "e2eUser7d21";

class GroupRoadTest : public zub_test::ObjcConnectedBridge {
 protected:
  // Waits on the main queue until recorded has one call, then drains what is
  // left, so a second call would show.
  static bool delivered_once(const zub_test::RecordedCompletion& recorded) {
    const bool done = zubsdk_ios::drain_main_until([&] { return !recorded.calls().empty(); }, GROUP_ROAD_WAIT);
    zubsdk_ios::drain_main();
    return done;
  }

  // A disposable wrapper of the bridge state's copy of group id.
  YQDGroup* group(const char* group_id) const {
    auto* core = dynamic_cast<zubsdk::Group*>(core_resource_copy(zubsdk::DOMAIN_TYPE_GROUP, group_id));
    return [YQDGroup wrapGroup:core withParent:nil disposable:YES];
  }

  std::vector<std::string> action_bodies(const char* group_id) const {
    std::vector<std::string> bodies;
    for (const zubsim::SimRequest& request :
         requests("PUT", std::string("/api/") + GROUP_ROAD_USER + "/groups/" + group_id + "/action")) {
      bodies.push_back(request.body);
    }
    return bodies;
  }
};

TEST_F(GroupRoadTest, ALightStateAndASceneReachTheBridgeAndTheBlockOnce) {
  YQDGroup* hall = group("2");
  ASSERT_NE(hall, nil);
  YQDLightState* state = [[[YQDLightState alloc] init] autorelease];
  [state setOn:@(NO)];
  zub_test::RecordedCompletion applied;
  [hall apply:state allowedConnectionTypes:GROUP_ROAD_LOCAL completionHandler:applied.block()];
  ASSERT_TRUE(delivered_once(applied));
  ASSERT_EQ(applied.calls().size(), 1u);
  EXPECT_EQ(applied.calls()[0].code, 0);
  std::vector<std::string> bodies = action_bodies("2");
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_NE(bodies[0].find("\"on\":false"), std::string::npos) << bodies[0];

  auto* core_scene = dynamic_cast<zubsdk::Scene*>(core_resource_copy(zubsdk::DOMAIN_TYPE_SCENE, "sim0000000scene1"));
  ASSERT_NE(core_scene, nullptr);
  YQDScene* scene = [YQDScene wrapScene:core_scene withParent:nil disposable:YES];
  YQDGroup* living = group("1");
  zub_test::RecordedCompletion recalled;
  [living apply:scene allowedConnectionTypes:GROUP_ROAD_LOCAL completionHandler:recalled.block()];
  ASSERT_TRUE(delivered_once(recalled));
  ASSERT_EQ(recalled.calls().size(), 1u);
  EXPECT_EQ(recalled.calls()[0].code, 0);
  bodies = action_bodies("1");
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_NE(bodies[0].find("\"scene\":\"sim0000000scene1\""), std::string::npos) << bodies[0];
}

// After a fetch the caches answer the fetched values (the light identifiers
// included), while wrappers taken before keep theirs.
TEST_F(GroupRoadTest, AFetchReloadsTheCachesAndOldWrappersKeepTheirValues) {
  YQDGroup* living = group("1");
  ASSERT_NE(living, nil);
  [living setLightIdentifiers:@[ @"3" ]];
  NSArray* old_identifiers = [[living lightIdentifiers] retain];
  YQDGroupState* old_state = [[living groupState] retain];
  ASSERT_NE(old_state, nil);
  const zubsdk::clip::Boolean off(false);
  [old_state cppGroupState]->set_any_on(&off);

  zub_test::RecordedCompletion fetched;
  [living fetchWithAllowedConnections:GROUP_ROAD_LOCAL completionHandler:fetched.block()];
  ASSERT_TRUE(delivered_once(fetched));
  ASSERT_EQ(fetched.calls().size(), 1u);
  EXPECT_EQ(fetched.calls()[0].code, 0);

  EXPECT_TRUE(([[living lightIdentifiers] isEqual:@[ @"1", @"2" ]])) << "the fetched light identifiers";
  EXPECT_TRUE(([old_identifiers isEqual:@[ @"3" ]]));
  ASSERT_NE([living groupState], old_state);
  EXPECT_TRUE([[[living groupState] any_on] isEqual:[NSNumber numberWithBool:YES]]);
  EXPECT_TRUE([[old_state any_on] isEqual:[NSNumber numberWithBool:NO]]) << "the old wrapper keeps its value";
  [old_state release];
  [old_identifiers release];
}

}  // namespace
