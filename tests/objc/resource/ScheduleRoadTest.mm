// A timer made from Objective-C and created on the bundled bridge simulator
// over real HTTP: its start time is written to and read from the core timer,
// and the create the bridge receives and stores carries the timer's schedule
// values but no start time, which a bridge sets itself when the countdown
// starts.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "objc/support/ObjcConnectedBridge.h"
#import "objc/support/RecordedCompletion.h"
#include "simulator/core/Json.h"
#import "wrappers/objc/core/BridgeResponseCallbackCompletionHandler.h"
#include "wrappers/objc/platform/MainQueue.h"
#import "wrappers/objc/resource/YQDClipAction+Private.h"
#import "wrappers/objc/resource/YQDSchedule+Private.h"
#import "wrappers/objc/timepattern/YQDTimePattern+Private.h"

namespace {

constexpr std::chrono::milliseconds SCHEDULE_ROAD_WAIT{10000};
constexpr const char* SCHEDULE_ROAD_USER = "e2eUser7d21";
constexpr double SCHEDULE_ROAD_START = 1800000000.0;  // 2027-01-15T08:00:00Z

class ScheduleRoadTest : public zub_test::ObjcConnectedBridge {};

TEST_F(ScheduleRoadTest, ATimersStartTimeIsReadBackAndTheCreateLeavesItToTheBridge) {
  YQDTimer* timer = [[[YQDTimer alloc] init] autorelease];
  [timer setName:@"Tea timer"];
  [timer setLocalTime:[YQDTimePatternFactory patternByString:@"PT00:10:00"]];
  YQDClipAction* action = [[[YQDClipAction alloc] init] autorelease];
  [action setAddress:[NSString stringWithFormat:@"/api/%s/groups/1/action", SCHEDULE_ROAD_USER]];
  [action setMethod:@"PUT"];
  [action setBody:@"{\"on\":false}"];
  [timer setAction:action];
  [timer setStartTime:[NSDate dateWithTimeIntervalSince1970:SCHEDULE_ROAD_START]];

  ASSERT_NE([timer startTime], nil);
  EXPECT_EQ([[timer startTime] timeIntervalSince1970], SCHEDULE_ROAD_START) << "read back from the core timer";
  ASSERT_NE([timer cppTimer]->get_start_time(), nullptr) << "the core timer holds it, so a create sees it";

  zub_test::RecordedCompletion created;
  core_bridge()->create_resource([timer cppTimer].get(), zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL,
                                 zubsdk_ios::make_completion_adapter(created.block()));
  ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return !created.calls().empty(); }, SCHEDULE_ROAD_WAIT));
  zubsdk_ios::drain_main();
  ASSERT_EQ(created.calls().size(), 1u);
  ASSERT_EQ(created.calls()[0].code, 0) << [[created.calls()[0].errors description] UTF8String];

  const std::vector<zubsim::SimRequest> sent =
      requests("POST", std::string("/api/") + SCHEDULE_ROAD_USER + "/schedules");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].body.find("\"localtime\":\"PT00:10:00\""), std::string::npos) << sent[0].body;
  EXPECT_EQ(sent[0].body.find("starttime"), std::string::npos) << "request bodies carry no start time";

  // The simulator stored the body it was sent as a new schedule.
  const zubsim::Json schedules = simulator_model().resources["schedules"];
  const zubsim::Json* stored = nullptr;
  for (const auto& entry : schedules.items()) {
    if (entry.value().value("name", std::string()) == "Tea timer") stored = &entry.value();
  }
  ASSERT_NE(stored, nullptr) << schedules.dump();
  EXPECT_EQ(stored->value("localtime", std::string()), "PT00:10:00");
  EXPECT_EQ((*stored)["command"].value("address", std::string()),
            std::string("/api/") + SCHEDULE_ROAD_USER + "/groups/1/action");
  EXPECT_FALSE(stored->contains("starttime"));

  EXPECT_EQ([[timer startTime] timeIntervalSince1970], SCHEDULE_ROAD_START) << "the create leaves the timer as it was";
}

}  // namespace
