// Device updates and fetches from Objective-C against the bundled bridge
// simulator over real HTTP: the bodies the bridge receives, refusals
// delivered on the main queue, and a fetch replacing a light's children.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "objc/support/ObjcConnectedBridge.h"
#import "objc/support/RecordedCompletion.h"
#import "wrappers/objc/core/YQDError+Private.h"
#import "wrappers/objc/device/YQDDeviceSoftwareUpdate+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

// Some cases give nil where a header asks for an object: what the binding
// answers then is part of what they test.
#pragma clang diagnostic ignored "-Wnonnull"

namespace {

constexpr std::chrono::milliseconds ROAD_WAIT{10000};
constexpr YQDBridgeConnectionType ROAD_LOCAL = YQDBridgeConnectionTypeLocal;

class DeviceRoadTest : public zub_test::ObjcConnectedBridge {
 protected:
  // Waits on the main queue until recorded has count calls, then drains what
  // is left, so a second call would show.
  static bool delivered(const zub_test::RecordedCompletion& recorded, size_t count = 1) {
    const bool done =
        zubsdk_ios::drain_main_until([&] { return recorded.calls().size() >= count; }, ROAD_WAIT);
    zubsdk_ios::drain_main();
    return done;
  }

  // The bodies of the state writes of light id the simulator received.
  std::vector<std::string> state_bodies(const char* light_id) const {
    std::vector<std::string> bodies;
    for (const zubsim::SimRequest& request : requests("PUT", state_path(light_id))) {
      bodies.push_back(request.body);
    }
    return bodies;
  }

  static std::string state_path(const char* light_id) {
    return std::string("/api/") + USER + "/lights/" + light_id + "/state";
  }

  static bool has_key(const std::string& body, const char* key) {
    return body.find(std::string("\"") + key + "\"") != std::string::npos;
  }

  static constexpr const char* USER = "e2eUser7d21";
};

TEST_F(DeviceRoadTest, TheWholeStateAndTheDeltaSendWhatTheRequestLogShows) {
  YQDLightPoint* light = this->light("1");
  ASSERT_NE(light, nil);
  std::unique_ptr<zubsdk::LightState> model = model_light_state("1");
  ASSERT_NE(model, nullptr);
  ASSERT_NE(model->is_on(), nullptr);
  ASSERT_NE(model->get_brightness(), nullptr);
  const bool on = model->is_on()->get();
  const int brightness = model->get_brightness()->get() == 200 ? 201 : 200;

  // The same on value as the light's, a new brightness.
  YQDLightState* wish = [[[YQDLightState alloc] init] autorelease];
  [wish setOn:@(on)];
  [wish setBrightness:@(brightness)];

  zub_test::RecordedCompletion whole;
  [light updateState:wish allowedConnectionTypes:ROAD_LOCAL completionHandler:whole.block()];
  ASSERT_TRUE(delivered(whole));
  zub_test::RecordedCompletion delta;
  [light updateState:wish allowedConnectionTypes:ROAD_LOCAL completionHandler:delta.block() sendDeltasOnly:YES];
  ASSERT_TRUE(delivered(delta));

  ASSERT_EQ(whole.calls().size(), 1u);
  EXPECT_EQ(whole.calls()[0].code, 0);
  EXPECT_GE([whole.calls()[0].responses count], 2u);
  ASSERT_EQ(delta.calls().size(), 1u);
  EXPECT_EQ(delta.calls()[0].code, 0);

  const std::vector<std::string> bodies = state_bodies("1");
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_TRUE(has_key(bodies[0], "on")) << bodies[0];
  EXPECT_TRUE(has_key(bodies[0], "bri")) << bodies[0];
  EXPECT_FALSE(has_key(bodies[1], "on")) << "the light is on already: " << bodies[1];
  EXPECT_TRUE(has_key(bodies[1], "bri")) << bodies[1];
  EXPECT_EQ(model_light_state("1")->get_brightness()->get(), brightness);
}

TEST_F(DeviceRoadTest, ANilStateIsRefusedOnTheMainQueueAfterTheCallReturned) {
  YQDLightPoint* light = this->light("1");
  ASSERT_NE(light, nil);
  zub_test::RecordedCompletion recorded;
  YQDCompletionHandler handler = recorded.block();
  zub_test::started_and_returned(^{
    [light updateState:nil allowedConnectionTypes:ROAD_LOCAL completionHandler:handler];
  });
  EXPECT_TRUE(recorded.calls().empty());
  ASSERT_TRUE(delivered(recorded));
  const std::vector<zub_test::CompletionCall> calls = recorded.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].start_returned);
  EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
  EXPECT_EQ(calls[0].code, static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER));
  EXPECT_EQ([calls[0].responses count], 0u);
  ASSERT_EQ([calls[0].errors count], 1u);
  YQDSDKError* error = [calls[0].errors objectAtIndex:0];
  ASSERT_TRUE([error isKindOfClass:[YQDSDKError class]]);
  EXPECT_TRUE([[error errorMessage] isEqualToString:@"Invalid method call!"]);
  EXPECT_TRUE(state_bodies("1").empty());
}

TEST_F(DeviceRoadTest, ALightWithoutBridgeIsRefused) {
  YQDLightPoint* loose = [[[YQDLightPoint alloc] init] autorelease];
  [loose setIdentifier:@"1"];
  YQDLightState* wish = [[[YQDLightState alloc] init] autorelease];
  [wish setOn:@(YES)];
  zub_test::RecordedCompletion recorded;
  [loose updateState:wish allowedConnectionTypes:ROAD_LOCAL completionHandler:recorded.block()];
  ASSERT_TRUE(delivered(recorded));
  ASSERT_EQ(recorded.calls().size(), 1u);
  EXPECT_EQ(recorded.calls()[0].code, static_cast<int>(zubsdk::RETURN_CODE_BRIDGE_NOT_SET));
  EXPECT_TRUE(state_bodies("1").empty());
}

// A light's cached lightState views the light's own state: edited and sent
// as a delta, it is compared with itself, so the delta is empty. The whole
// form sends the edit.
TEST_F(DeviceRoadTest, AnEditOfTheCachedStateSentAsDeltaIsEmpty) {
  YQDLightPoint* light = this->light("2");
  ASSERT_NE(light, nil);
  YQDLightState* own = [light lightState];
  ASSERT_NE(own, nil);
  const int brightness = [[own brightness] intValue] == 50 ? 51 : 50;
  // On, so that the bridge takes the brightness when the whole state is sent.
  [own setOn:@(YES)];
  [own setBrightness:@(brightness)];

  zub_test::RecordedCompletion delta;
  [light updateState:own allowedConnectionTypes:ROAD_LOCAL completionHandler:delta.block() sendDeltasOnly:YES];
  ASSERT_TRUE(delivered(delta));
  ASSERT_EQ(delta.calls().size(), 1u);
  const int delta_code = delta.calls()[0].code;
  const std::vector<std::string> after_delta = state_bodies("2");
  EXPECT_NE(model_light_state("2")->get_brightness()->get(), brightness) << "the edit did not reach the bridge";

  zub_test::RecordedCompletion whole;
  [light updateState:own allowedConnectionTypes:ROAD_LOCAL completionHandler:whole.block()];
  ASSERT_TRUE(delivered(whole));
  ASSERT_EQ(whole.calls().size(), 1u);
  EXPECT_EQ(whole.calls()[0].code, 0) << [[whole.calls()[0].errors description] UTF8String];
  const std::vector<std::string> bodies = state_bodies("2");

  ASSERT_EQ(bodies.size(), after_delta.size() + 1);
  EXPECT_TRUE(has_key(bodies.back(), "bri")) << bodies.back();
  EXPECT_EQ(model_light_state("2")->get_brightness()->get(), brightness);

  // What the core does with the empty delta, pinned: its queue item
  // serializes nothing and answers -610; nothing reaches the bridge.
  EXPECT_EQ(delta_code, static_cast<int>(zubsdk::RETURN_CODE_NOTHING_SERIALIZED));
  EXPECT_TRUE(after_delta.empty());
}

// The plain form sends the whole configuration even when it equals the
// light's; the delta form finds nothing to send.
TEST_F(DeviceRoadTest, TheConfigurationFormsSendTheWholeOrTheDelta) {
  YQDLightPoint* light = this->light("1");
  ASSERT_NE(light, nil);
  NSString* name = [[light lightConfiguration] name];
  ASSERT_NE(name, nil);
  YQDLightConfiguration* same = [[[YQDLightConfiguration alloc] init] autorelease];
  [same setName:name];

  zub_test::RecordedCompletion whole;
  [light updateConfiguration:same allowedConnectionTypes:ROAD_LOCAL completionHandler:whole.block()];
  ASSERT_TRUE(delivered(whole));
  ASSERT_EQ(whole.calls().size(), 1u);
  EXPECT_EQ(whole.calls()[0].code, 0);
  const std::vector<zubsim::SimRequest> sent = requests("PUT", std::string("/api/") + USER + "/lights/1");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(has_key(sent[0].body, "name")) << sent[0].body;

  zub_test::RecordedCompletion delta;
  [light updateConfiguration:same
      allowedConnectionTypes:ROAD_LOCAL
           completionHandler:delta.block()
              sendDeltasOnly:YES];
  ASSERT_TRUE(delivered(delta));
  ASSERT_EQ(delta.calls().size(), 1u);
  EXPECT_EQ(delta.calls()[0].code, static_cast<int>(zubsdk::RETURN_CODE_NOTHING_SERIALIZED));
  EXPECT_EQ(requests("PUT", std::string("/api/") + USER + "/lights/1").size(), 1u);
}

TEST_F(DeviceRoadTest, AFetchReplacesTheChildrenBeforeTheBlockRuns) {
  YQDLightPoint* light = this->light("3");
  ASSERT_NE(light, nil);
  YQDLightState* old_state = [[light lightState] retain];
  YQDLightConfiguration* old_configuration = [[light lightConfiguration] retain];
  YQDDeviceSoftwareUpdate* old_update = [[light deviceSoftwareUpdate] retain];
  ASSERT_NE(old_update, nil);
  ASSERT_NE(old_state, nil);
  ASSERT_NE(old_configuration, nil);
  const int old_brightness = [[old_state brightness] intValue];
  const int brightness = old_brightness == 90 ? 91 : 90;

  // The bridge changes behind the wrapper's copy.
  YQDLightState* wish = [[[YQDLightState alloc] init] autorelease];
  [wish setBrightness:@(brightness)];
  zub_test::RecordedCompletion update;
  YQDLightPoint* other_copy = this->light("3");
  [other_copy updateState:wish allowedConnectionTypes:ROAD_LOCAL completionHandler:update.block()];
  ASSERT_TRUE(delivered(update));
  ASSERT_EQ(update.calls()[0].code, 0);

  __block int seen_brightness = -1;
  __block YQDLightState* seen_state = nil;
  zub_test::RecordedCompletion fetched;
  zub_test::RecordedCompletion* recorder = &fetched;
  [light fetchWithAllowedConnections:ROAD_LOCAL
                   completionHandler:^(NSArray* responses, NSArray* errors, int code) {
                     seen_state = [light lightState];
                     seen_brightness = [[seen_state brightness] intValue];
                     recorder->block()(responses, errors, code);
                   }];
  EXPECT_EQ([old_state parent], nil) << "orphanized before the fetch";
  EXPECT_EQ([old_configuration parent], nil);
  EXPECT_EQ([old_update parent], nil);
  ASSERT_TRUE(delivered(fetched));
  ASSERT_EQ(fetched.calls().size(), 1u);
  EXPECT_EQ(fetched.calls()[0].code, 0);
  EXPECT_EQ(seen_brightness, brightness) << "loadAfterFetch ran before the block";
  EXPECT_NE(seen_state, old_state);
  EXPECT_EQ([seen_state parent], light);
  EXPECT_EQ([[old_state brightness] intValue], old_brightness) << "the old wrapper keeps the old values";
  EXPECT_NE([light lightConfiguration], old_configuration);
  EXPECT_TRUE([[[light lightConfiguration] name] isEqualToString:[old_configuration name]]);
  EXPECT_NE([light deviceSoftwareUpdate], old_update);
  EXPECT_EQ([[light deviceSoftwareUpdate] parent], light);
  [old_state release];
  [old_configuration release];
  [old_update release];
}

}  // namespace
