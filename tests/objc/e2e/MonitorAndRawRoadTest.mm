// The HTTP monitor and raw requests on the road: an observer registered with
// YQDHttpMonitor sees the road's own requests (pairing, polls, a light change
// through the queue) with the user name masked, and a raw GET through the
// connection wrapper answers what the simulator serves.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#import "objc/e2e/ObjcRoad.h"
#import "objc/support/RecordedCompletion.h"
#import "objc/support/RecordingObservers.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/light/YQDLightState+Private.h"
#import "wrappers/objc/monitor/YQDHttpMonitor+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace {

using zub_test::ObjcBridgeSimulator;

std::string road_monitor_text(NSString* text) { return text == nil ? std::string() : std::string([text UTF8String]); }

class MonitorAndRawRoadTest : public zub_test::ObjcRoad {};

TEST_F(MonitorAndRawRoadTest, AMonitorObserverSeesTheRoadsRequestsWithTheUserNameMasked) {
  zub_test::MonitorRecord seen;
  ZubRecordingMonitorObserver* recorder = [[ZubRecordingMonitorObserver alloc] initWithRecord:&seen];
  [YQDHttpMonitor addObserver:recorder];
  connect_bridge();
  YQDLightPoint* light = road_light("1");
  ASSERT_NE(light, nil);
  YQDLightState* wish = [[[YQDLightState alloc] init] autorelease];
  [wish setBrightness:@77];
  zub_test::RecordedCompletion answer;
  [light updateState:wish allowedConnectionTypes:ROAD_LOCAL completionHandler:answer.block()];
  ASSERT_TRUE(drain_until([&] { return !answer.calls().empty(); }));
  [YQDHttpMonitor removeObserver:recorder];
  [recorder release];

  std::lock_guard<std::mutex> lock(seen.mutex);
  bool saw_change = false;
  bool saw_config = false;
  for (const zub_test::MonitorRequestSeen& request : seen.requests) {
    EXPECT_EQ(request.url.find(ObjcBridgeSimulator::USER), std::string::npos) << request.url;
    EXPECT_EQ(request.body.find(ObjcBridgeSimulator::USER), std::string::npos) << request.body;
    saw_change = saw_change || request.url.find("/lights/1/state") != std::string::npos;
    saw_config = saw_config || request.url.find("/config") != std::string::npos;
  }
  EXPECT_TRUE(saw_change) << "the queued light change";
  EXPECT_TRUE(saw_config) << "the connection's own requests";
  for (const zub_test::MonitorResponseSeen& response : seen.responses) {
    EXPECT_EQ(response.body.find(ObjcBridgeSimulator::USER), std::string::npos) << response.body;
  }
}

TEST_F(MonitorAndRawRoadTest, ARawGetOfTheLightsAnswersTheSimulatorsBody) {
  connect_bridge();
  struct RawAnswer {
    int calls = 0;
    int status = 0;
    size_t errors = 0;
    std::string body;
  } raw;
  RawAnswer* raw_pointer = &raw;
  [local_connection() doGet:@"/lights"
          completionHandler:^(YQDHttpResponse* response, NSArray* errors) {
            raw_pointer->calls += 1;
            raw_pointer->status = [response statusCode];
            raw_pointer->errors = [errors count];
            raw_pointer->body = road_monitor_text([response body]);
          }];
  ASSERT_TRUE(drain_until([&] { return raw.calls == 1; }));
  zubsdk_ios::drain_main();
  EXPECT_EQ(raw.calls, 1);
  EXPECT_EQ(raw.errors, 0u);
  EXPECT_EQ(raw.status, 200);
  EXPECT_TRUE(ObjcBridgeSimulator::same_json(raw.body, simulator.answer_to_get(ObjcBridgeSimulator::USER, "/lights")))
      << raw.body;
}

}  // namespace
