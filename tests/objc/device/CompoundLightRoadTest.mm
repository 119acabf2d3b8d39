// Compound-light updates from Objective-C against the bundled bridge
// simulator over real HTTP: the update mode decides whether a state goes out
// as one action of the backing group or as one state write per member light,
// counted in the simulator's request log. The request queue sends on its own
// thread and the result comes back on the main queue, so the target runs
// under ThreadSanitizer too.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "objc/support/ObjcConnectedBridge.h"
#import "objc/support/RecordedCompletion.h"
#include "simulator/core/LargeBridge.h"
#import "wrappers/objc/device/YQDCompoundDevice+Private.h"
#import "wrappers/objc/light/YQDLightState+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace {

constexpr std::chrono::milliseconds COMPOUND_ROAD_WAIT{10000};
constexpr const char* COMPOUND_ROAD_USER = "e2eUser7d21";

class CompoundLightRoadTest : public zub_test::ObjcConnectedBridge {
 protected:
  // The small model's lights and groups give way to those of a large
  // bridge's first fixture: group "1" the luminaire of lights 1-4, groups
  // "2" and "3" its light sources of lights 1-2 and 3-4 (and plain lights
  // and groups after them).
  void shape_model(zubsim::BridgeModel& model) const override {
    zubsim::LargeBridgeSize size;
    size.lights = 8;
    size.groups = 16;
    model.resources["lights"] = zubsim::LargeBridge::lights(size);
    model.resources["groups"] = zubsim::LargeBridge::groups(size);
  }

  // The light source of group "2", wrapped and disposable; nil when the
  // bridge state holds none.
  YQDLightSource* upper_light_source() const {
    zubsdk::IDevice* copy = core_device_copy(zubsdk::DOMAIN_TYPE_LIGHT_SOURCE, "LS_2");
    YQDDevice* wrapper = [YQDDevice wrapDevice:copy withParent:nil disposable:YES];
    if (wrapper == nil) {
      delete copy;
      return nil;
    }
    return [wrapper isKindOfClass:[YQDLightSource class]] ? static_cast<YQDLightSource*>(wrapper) : nil;
  }

  // The PUT requests the simulator logged since the last clear_requests(),
  // as "path body".
  std::vector<std::string> puts() const {
    std::vector<std::string> found;
    for (const std::string& path :
         {group_action_path("2"), light_state_path("1"), light_state_path("2"), light_state_path("3")}) {
      for (const zubsim::SimRequest& request : requests("PUT", path)) {
        found.push_back(request.path + " " + request.body);
      }
    }
    return found;
  }

  static std::string group_action_path(const char* group_id) {
    return std::string("/api/") + COMPOUND_ROAD_USER + "/groups/" + group_id + "/action";
  }
  static std::string light_state_path(const char* light_id) {
    return std::string("/api/") + COMPOUND_ROAD_USER + "/lights/" + light_id + "/state";
  }

  // Waits on the main queue for the first delivery, then drains what is left
  // so a second one would show.
  static bool delivered(const zub_test::RecordedCompletion& recorded) {
    const bool done = zubsdk_ios::drain_main_until([&] { return !recorded.calls().empty(); }, COMPOUND_ROAD_WAIT);
    zubsdk_ios::drain_main();
    return done;
  }

  // On with brightness value (a light that is off takes no brightness).
  static YQDLightState* brightness(int value) {
    YQDLightState* state = [[[YQDLightState alloc] init] autorelease];
    [state setOn:@(YES)];
    [state setBrightness:@(value)];
    return state;
  }
};

TEST_F(CompoundLightRoadTest, WithoutAModeTheStateIsOneGroupActionAndTheModeGoesBackToGroup) {
  YQDLightSource* source = upper_light_source();
  ASSERT_NE(source, nil);
  ASSERT_EQ([[source getDevicesOfType:YQDDomainTypeLight] count], 2u);
  [source setUpdateMode:1];
  clear_requests();

  zub_test::RecordedCompletion recorded;
  [source updateState:brightness(37) completionHandler:recorded.block()];
  EXPECT_EQ([source updateMode], 0) << "the form without a mode resets it to group actions";
  ASSERT_TRUE(delivered(recorded));
  ASSERT_EQ(recorded.calls().size(), 1u);
  EXPECT_EQ(recorded.calls()[0].code, 0) << [[recorded.calls()[0].errors description] UTF8String];

  const std::vector<std::string> sent = puts();
  ASSERT_EQ(sent.size(), 1u) << "one group action, no member writes";
  EXPECT_EQ(sent[0].find(group_action_path("2") + " "), 0u) << sent[0];
  EXPECT_NE(sent[0].find("\"bri\":37"), std::string::npos) << sent[0];
  EXPECT_EQ([source updateMode], 0);
}

TEST_F(CompoundLightRoadTest, ThePerLightModeWritesEachMemberOnce) {
  YQDLightSource* source = upper_light_source();
  ASSERT_NE(source, nil);
  clear_requests();

  zub_test::RecordedCompletion recorded;
  [source updateState:brightness(41) updateMode:1 completionHandler:recorded.block()];
  ASSERT_TRUE(delivered(recorded));
  ASSERT_EQ(recorded.calls().size(), 1u) << "one result for the whole compound light";
  EXPECT_EQ(recorded.calls()[0].code, 0) << [[recorded.calls()[0].errors description] UTF8String];
  EXPECT_EQ([source updateMode], 1) << "the mode stays for later calls";

  EXPECT_EQ(requests("PUT", group_action_path("2")).size(), 0u);
  for (const char* member : {"1", "2"}) {
    const std::vector<zubsim::SimRequest> written = requests("PUT", light_state_path(member));
    ASSERT_EQ(written.size(), 1u) << "light " << member;
    EXPECT_NE(written[0].body.find("\"bri\":41"), std::string::npos) << written[0].body;
  }
  EXPECT_EQ(puts().size(), 2u) << "nothing reaches the other light source";
}

}  // namespace
