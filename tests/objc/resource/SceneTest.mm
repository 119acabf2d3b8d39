// Scenes from Objective-C: the cached lights and identifiers kept valid
// across the mutators, the light-state setters' codes, the application data
// and recall's refusal.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "objc/support/ObjcTest.h"
#import "objc/support/RecordedCompletion.h"
#include "src/domain/object/resource/Scene.h"
#include "test_support/LogCapture.h"
#include "test_support/domain/ModelSamples.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#include "wrappers/objc/platform/MainQueue.h"
#import "wrappers/objc/resource/YQDScene+Private.h"

// Some cases give nil where a header asks for an object: what the binding
// answers then is part of what they test.
#pragma clang diagnostic ignored "-Wnonnull"

namespace {

class SceneTest : public zub_test::ObjcTest {
 protected:
  static YQDLightPoint* scene_light(NSString* identifier, int brightness) {
    YQDLightPoint* light = [[[YQDLightPoint alloc] init] autorelease];
    [light setIdentifier:identifier];
    YQDLightState* state = [[[YQDLightState alloc] init] autorelease];
    [state setBrightness:@(brightness)];
    [light setLightState:state];
    return light;
  }

  static YQDLightState* bright(int brightness) {
    YQDLightState* state = [[[YQDLightState alloc] init] autorelease];
    [state setBrightness:@(brightness)];
    return state;
  }

  static std::vector<std::string> scene_texts(NSArray* list) {
    std::vector<std::string> result;
    for (NSString* text in list) {
      result.push_back([text UTF8String]);
    }
    return result;
  }

  static std::vector<std::string> light_ids(NSArray* lights) {
    std::vector<std::string> result;
    for (YQDLightPoint* light in lights) {
      result.push_back([[light identifier] UTF8String]);
    }
    return result;
  }

  static YQDScene* two_light_scene() {
    YQDScene* scene = [[[YQDScene alloc] init] autorelease];
    [scene setLights:@[ scene_light(@"1", 10), scene_light(@"2", 20) ]];
    return scene;
  }
};

TEST_F(SceneTest, ANewSceneHasNoCachesAndItsRecallIsRefusedOnTheMainQueue) {
  YQDScene* scene = [[[YQDScene alloc] init] autorelease];
  EXPECT_EQ([scene lights], nil);
  EXPECT_EQ([scene lightIdentifiers], nil);
  EXPECT_EQ([scene sceneAppData], nil);
  zub_test::RecordedCompletion recorded;
  YQDCompletionHandler handler = recorded.block();
  zub_test::started_and_returned(^{
    [scene recallSceneWithAllowedConnections:YQDBridgeConnectionTypeLocal completionHandler:handler];
  });
  EXPECT_TRUE(recorded.calls().empty());
  zubsdk_ios::drain_main();
  std::vector<zub_test::CompletionCall> calls = recorded.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, static_cast<int>(zubsdk::RETURN_CODE_BRIDGE_NOT_SET));
  EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
  EXPECT_TRUE(calls[0].start_returned);
}

TEST_F(SceneTest, SettingAStateForAnUnknownIdentifierAddsTheLight) {
  YQDScene* scene = two_light_scene();
  ASSERT_EQ(light_ids([scene lights]), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ([scene setLightState:bright(30) forLightIdentifier:@"9"], 0);
  EXPECT_EQ(light_ids([scene lights]), (std::vector<std::string>{"1", "2", "9"}));
  EXPECT_EQ(scene_texts([scene lightIdentifiers]), (std::vector<std::string>{"1", "2", "9"}));
  EXPECT_EQ([[[[[scene lights] objectAtIndex:2] lightState] brightness] intValue], 30);

  EXPECT_EQ([scene setLightState:bright(40) forLight:scene_light(@"1", 1)], 0);
  EXPECT_EQ([[[[[scene lights] objectAtIndex:0] lightState] brightness] intValue], 40);
}

TEST_F(SceneTest, RefusedStatesAndLightsChangeNothing) {
  YQDScene* scene = two_light_scene();
  YQDLightState* empty = [[[YQDLightState alloc] init] autorelease];
  EXPECT_EQ([scene setLightState:empty forLight:scene_light(@"1", 1)], static_cast<int>(zubsdk::RETURN_CODE_WRONG_PARAMETER));
  EXPECT_EQ([scene setLightState:empty forLightIdentifier:@"7"], static_cast<int>(zubsdk::RETURN_CODE_WRONG_PARAMETER));
  EXPECT_EQ([scene setLightState:nil forLightIdentifier:@"7"], static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER));
  EXPECT_EQ([scene setLightState:bright(5) forLightIdentifier:nil], static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER));
  EXPECT_EQ([scene setLightState:nil forLight:scene_light(@"1", 1)], static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER));
  EXPECT_EQ([scene setLightState:bright(5) forLight:nil], static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER));
  EXPECT_EQ(light_ids([scene lights]), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ([[[[[scene lights] objectAtIndex:0] lightState] brightness] intValue], 10);

  // addLight: answers nothing; the core logs each light it refuses.
  YQDLightPoint* without_id = scene_light(nil, 3);
  YQDLightPoint* empty_state = [[[YQDLightPoint alloc] init] autorelease];
  [empty_state setIdentifier:@"5"];
  [empty_state setLightState:empty];
  {
    zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_ERROR, zubsdk_lib::log::LOG_COMPONENT_CORE);
    [scene addLight:without_id];
    [scene addLight:empty_state];
    [scene addLight:nil];
    EXPECT_EQ(capture.count_containing("Scene: add_light_internal: light identifier not set"), 1u);
    EXPECT_EQ(capture.count_containing("Scene: set_light: light has empty light state"), 1u);
  }
  EXPECT_EQ(light_ids([scene lights]), (std::vector<std::string>{"1", "2"}));
  [scene addLight:scene_light(@"3", 33)];
  EXPECT_EQ(scene_texts([scene lightIdentifiers]), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(SceneTest, RemovingALightAnswersWhetherItWasThere) {
  YQDScene* scene = two_light_scene();
  YQDLightPoint* old_first = [[[scene lights] objectAtIndex:0] retain];
  EXPECT_FALSE([scene removeLight:scene_light(@"8", 1)]);
  EXPECT_FALSE([scene removeLight:nil]);
  EXPECT_EQ(light_ids([scene lights]), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE([scene removeLight:scene_light(@"1", 1)]);
  EXPECT_EQ(light_ids([scene lights]), (std::vector<std::string>{"2"}));
  EXPECT_EQ(scene_texts([scene lightIdentifiers]), (std::vector<std::string>{"2"}));
  // The removed light's wrapper was orphanized: valid, with its old state.
  EXPECT_EQ([[[old_first lightState] brightness] intValue], 10);
  [old_first release];
}

// The address sanitizer stops a read of a freed light or state.
TEST_F(SceneTest, AnOldLightWrapperKeepsItsStateAfterSetLights) {
  YQDScene* scene = two_light_scene();
  YQDLightPoint* old_light = [[[scene lights] objectAtIndex:1] retain];
  YQDLightState* old_state = [[old_light lightState] retain];
  [scene setLights:@[ scene_light(@"4", 44) ]];
  EXPECT_EQ(light_ids([scene lights]), (std::vector<std::string>{"4"}));
  EXPECT_EQ([[[old_light lightState] brightness] intValue], 20);
  EXPECT_EQ([[old_state brightness] intValue], 20);
  [scene setLightIdentifiers:@[ @"5", @"6" ]];
  EXPECT_EQ(light_ids([scene lights]), (std::vector<std::string>{"5", "6"}));
  EXPECT_EQ([[[scene lights] objectAtIndex:0] lightState], nil) << "an identifier gives a light without state";
  [scene setLights:nil];
  EXPECT_EQ([scene lights], nil);
  EXPECT_EQ([scene lightIdentifiers], nil);
  [old_state release];
  [old_light release];
}

TEST_F(SceneTest, TheAppDataIsACopyAndTheDescriptionLeavesItOut) {
  YQDScene* scene = [[[YQDScene alloc] init] autorelease];
  YQDSceneAppData* given = [[[YQDSceneAppData alloc] init] autorelease];
  [given setVersion:@(1)];
  [given setData:@"calm"];
  [scene setSceneAppData:given];
  [given setData:@"loud"];
  ASSERT_NE([scene sceneAppData], nil);
  EXPECT_NE([scene sceneAppData], given);
  EXPECT_EQ(std::string([[[scene sceneAppData] data] UTF8String]), "calm");
  [scene setSceneAppData:nil];
  EXPECT_EQ([scene sceneAppData], nil);

  [scene setTransitionTime:@(4)];
  [scene setStoreLightState:@(YES)];
  ASSERT_NE([scene cppScene]->get_transition_time(), nullptr);
  EXPECT_EQ([scene cppScene]->get_transition_time()->get(), 4);
  ASSERT_NE([scene cppScene]->get_store_light_state(), nullptr);
  EXPECT_TRUE([scene cppScene]->get_store_light_state()->get());
  [scene setTransitionTime:nil];
  EXPECT_EQ([scene cppScene]->get_transition_time(), nullptr);

  NSArray* keys = [scene propertiesForDescription];
  EXPECT_TRUE(([keys isEqual:@[
    @"identifier", @"domainType", @"name", @"identifier", @"lights", @"lightIdentifiers", @"active", @"owner",
    @"recycle", @"locked", @"lastUpdated", @"picture", @"version"
  ]]));
  YQDScene* sample = [YQDScene wrapScene:zub_test::ModelSamples::scene().release() withParent:nil disposable:YES];
  ASSERT_NE([sample sceneAppData], nil);
  NSString* appData = [[sample sceneAppData] data];
  ASSERT_NE(appData, nil);
  EXPECT_EQ([[sample description] rangeOfString:appData].location, static_cast<NSUInteger>(NSNotFound));
  EXPECT_NE([[sample description] rangeOfString:@"version = "].location, static_cast<NSUInteger>(NSNotFound));
}

}  // namespace
