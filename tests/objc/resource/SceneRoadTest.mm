// Scenes from Objective-C against the bundled bridge simulator over real
// HTTP: a recall reaches group 0, and a light state taken from a scene of the
// bridge state outlives every other wrapper.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "objc/support/ObjcConnectedBridge.h"
#import "objc/support/RecordedCompletion.h"
#include "src/domain/object/resource/Scene.h"
#include "wrappers/objc/platform/MainQueue.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/resource/YQDScene+Private.h"

namespace {

constexpr std::chrono::milliseconds SCENE_ROAD_WAIT{10000};
constexpr const char* SCENE_ROAD_USER = "e2eUser7d21";
constexpr const char* SCENE_ROAD_SCENE = "sim0000000scene3";

class SceneRoadTest : public zub_test::ObjcConnectedBridge {
 protected:
  // A disposable wrapper of the bridge state's copy of the scene.
  YQDScene* scene(const char* scene_id) const {
    auto* core = dynamic_cast<zubsdk::Scene*>(core_resource_copy(zubsdk::DOMAIN_TYPE_SCENE, scene_id));
    return [YQDScene wrapScene:core withParent:nil disposable:YES];
  }
};

TEST_F(SceneRoadTest, ARecallReachesGroupZeroWithTheScene) {
  YQDScene* night = scene(SCENE_ROAD_SCENE);
  ASSERT_NE(night, nil);
  zub_test::RecordedCompletion recalled;
  [night recallSceneWithAllowedConnections:YQDBridgeConnectionTypeLocal completionHandler:recalled.block()];
  ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return !recalled.calls().empty(); }, SCENE_ROAD_WAIT));
  zubsdk_ios::drain_main();
  ASSERT_EQ(recalled.calls().size(), 1u);
  EXPECT_EQ(recalled.calls()[0].code, 0);
  const std::vector<zubsim::SimRequest> sent =
      requests("PUT", std::string("/api/") + SCENE_ROAD_USER + "/groups/0/action");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].body.find(std::string("\"scene\":\"") + SCENE_ROAD_SCENE + "\""), std::string::npos)
      << sent[0].body;
}

// The address sanitizer stops a read of a freed state.
TEST_F(SceneRoadTest, ALightStateOfASceneOutlivesEveryOtherWrapper) {
  YQDLightState* kept = nil;
  @autoreleasepool {
    YQDScene* night = scene(SCENE_ROAD_SCENE);
    ASSERT_NE(night, nil);
    ASSERT_GT([[night lights] count], 0u);
    kept = [[[[night lights] objectAtIndex:0] lightState] retain];
  }
  ASSERT_NE(kept, nil);
  EXPECT_EQ([[kept brightness] intValue], 10);
  EXPECT_TRUE([[kept on] boolValue]);
  [kept release];
}

}  // namespace
