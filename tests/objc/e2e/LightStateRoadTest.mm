// The road of a light-state change from Objective-C, end to end: a
// YQDLightState set by the application, updateState: of the light's wrapper,
// the core's queue and HTTP client to the simulator on loopback, and the
// block back on the main queue. Built twice: with the library's own HTTP
// client and with ObjcHttpClient as the process's transport.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#import "objc/e2e/ObjcRoad.h"
#import "objc/support/RecordedCompletion.h"
#import "wrappers/objc/core/YQDClipResponse+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/light/YQDLightState+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace {

using zub_test::ObjcBridgeSimulator;

constexpr int ROAD_CANCELED = -302;

class LightStateRoadTest : public zub_test::ObjcRoad {
 protected:
  static YQDLightState* brightness_wish(int value) {
    YQDLightState* wish = [[[YQDLightState alloc] init] autorelease];
    [wish setBrightness:@(value)];
    return wish;
  }
  // Drains until recorded has count calls, then whatever else is queued,
  // so that a further call would show.
  static bool delivered(const zub_test::RecordedCompletion& recorded, size_t count = 1) {
    const bool done = drain_until([&] { return recorded.calls().size() >= count; });
    zubsdk_ios::drain_main();
    return done;
  }
};

TEST_F(LightStateRoadTest, AChangeIsSentAsItsDeltaAndAnsweredOnceOnTheMainQueueAfterTheCall) {
  connect_bridge();
  YQDLightPoint* light = road_light("1");
  ASSERT_NE(light, nil);
  const BOOL was_on = [[[light lightState] on] boolValue];
  const int brightness = [[[light lightState] brightness] intValue] == 42 ? 43 : 42;
  YQDLightState* wish = [[[YQDLightState alloc] init] autorelease];
  [wish setOn:@(!was_on)];
  [wish setBrightness:@(brightness)];

  zub_test::RecordedCompletion answer;
  YQDCompletionHandler handler = answer.block();
  zub_test::started_and_returned(^{
    [light updateState:wish allowedConnectionTypes:ROAD_LOCAL completionHandler:handler sendDeltasOnly:YES];
  });
  ASSERT_TRUE(delivered(answer));

  const std::vector<std::string> sent = simulator.bodies("PUT", light_state_path("1"));
  ASSERT_EQ(sent.size(), 1u);
  const std::string expected =
      std::string("{\"on\":") + (was_on ? "false" : "true") + ",\"bri\":" + std::to_string(brightness) + "}";
  EXPECT_TRUE(ObjcBridgeSimulator::same_json(sent[0], expected)) << sent[0];

  const std::vector<zub_test::CompletionCall> calls = answer.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, 0);
  EXPECT_EQ(calls[0].thread, log.main_thread);
  EXPECT_TRUE(calls[0].start_returned);
  EXPECT_EQ([calls[0].errors count], 0u);
  // One success entry for each changed attribute.
  std::set<std::string> answered;
  for (id response in calls[0].responses) {
    ASSERT_TRUE([response isKindOfClass:[YQDClipResponse class]]);
    NSString* name = [(YQDClipResponse*)response resourceName];
    answered.insert(name != nil ? [name UTF8String] : "<nil>");
  }
  EXPECT_EQ(answered, (std::set<std::string>{"/lights/1/state/on", "/lights/1/state/bri"}));

  // A later change's answer comes after any second answer of the first.
  zub_test::RecordedCompletion later;
  [light updateState:brightness_wish(brightness == 42 ? 41 : 42)
      allowedConnectionTypes:ROAD_LOCAL
           completionHandler:later.block()];
  ASSERT_TRUE(delivered(later));
  EXPECT_EQ(answer.calls().size(), 1u);
}

TEST_F(LightStateRoadTest, ThreeQuickBrightnessChangesSendOneRequestAndCancelTwoOnTheMainQueue) {
  connect_bridge();
  YQDLightPoint* busy = road_light("3");
  YQDLightPoint* light = road_light("1");
  ASSERT_NE(busy, nil);
  ASSERT_NE(light, nil);
  // A held answer keeps the queue busy while the three are queued.
  zub_test::RecordedCompletion busy_answer;
  zub_test::RecordedCompletion answers;
  simulator.hold();
  [busy updateState:brightness_wish(10) allowedConnectionTypes:ROAD_LOCAL completionHandler:busy_answer.block()];
  ASSERT_TRUE(simulator.wait_for(1, "PUT", light_state_path("3")));
  for (const int value : {11, 12, 13}) {
    [light updateState:brightness_wish(value) allowedConnectionTypes:ROAD_LOCAL completionHandler:answers.block()];
  }
  simulator.release();
  ASSERT_TRUE(delivered(answers, 3));
  ASSERT_TRUE(delivered(busy_answer));

  int canceled = 0;
  int succeeded = 0;
  for (const zub_test::CompletionCall& call : answers.calls()) {
    canceled += call.code == ROAD_CANCELED;
    succeeded += call.code == 0;
    EXPECT_EQ(call.thread, log.main_thread);
  }
  EXPECT_EQ(canceled, 2);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(answers.calls().size(), 3u);
  const std::vector<std::string> sent = simulator.bodies("PUT", light_state_path("1"));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(ObjcBridgeSimulator::same_json(sent[0], "{\"bri\":13}")) << sent[0];
}

TEST_F(LightStateRoadTest, ABusyBridgeIsAskedAgainAndTheBlockRunsOnce) {
  connect_bridge();
  YQDLightPoint* light = road_light("3");
  ASSERT_NE(light, nil);
  simulator.inject_busy(1);
  zub_test::RecordedCompletion answer;
  [light updateState:brightness_wish(99) allowedConnectionTypes:ROAD_LOCAL completionHandler:answer.block()];
  ASSERT_TRUE(delivered(answer));
  ASSERT_EQ(answer.calls().size(), 1u);
  EXPECT_EQ(answer.calls()[0].code, 0);
  EXPECT_EQ([answer.calls()[0].errors count], 0u);
  EXPECT_EQ(simulator.bodies("PUT", light_state_path("3")).size(), 2u) << "the 901 and the retry";

  zub_test::RecordedCompletion later;
  [light updateState:brightness_wish(98) allowedConnectionTypes:ROAD_LOCAL completionHandler:later.block()];
  ASSERT_TRUE(delivered(later));
  EXPECT_EQ(answer.calls().size(), 1u);
}

}  // namespace
