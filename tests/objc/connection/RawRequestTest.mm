// Raw requests and the heartbeat of a connection wrapper against the
// simulator's core on loopback: the four verbs, refusals, a request without
// a block, cancel, and a heartbeat object that outlives a reconnect.
#import <Foundation/Foundation.h>

#include <Block.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <climits>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "objc/bridge/BridgeTestCore.h"
#include "objc/support/ObjcTest.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/types/BridgeStateCacheType.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeBuilder+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#import "wrappers/objc/connection/YQDHeartbeatManager+Private.h"
#import "wrappers/objc/core/YQDError+Private.h"
#import "wrappers/objc/monitor/YQDHttpMonitor+Private.h"
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

// Some cases give nil where a header asks for an object: what the binding
// answers then is part of what they test.
#pragma clang diagnostic ignored "-Wnonnull"

namespace {

using zub_test::ObjcBridgeSimulator;

// What the completion blocks of one test saw, on which thread.
struct RawOutcome {
  int calls = 0;
  int status = -1;
  std::string body;
  std::vector<std::string> error_texts;
  std::vector<int> error_classes_http;  // 1 for a YQDHttpError
  bool off_main = false;
};

std::string raw_text(NSString* text) { return text == nil ? std::string("<nil>") : std::string([text UTF8String]); }

// Recording blocks (heap copies, released with the holder). Blocks are not
// objects on this runtime: Block_copy, never copy.
class RawBlocks {
 public:
  RawBlocks() = default;
  RawBlocks(const RawBlocks&) = delete;
  RawBlocks& operator=(const RawBlocks&) = delete;
  ~RawBlocks() {
    for (YQDHttpRequestCompletionHandler block : _blocks) Block_release(block);
  }
  // A block recording into outcome (borrowed; must outlive the block's run).
  YQDHttpRequestCompletionHandler recording(RawOutcome* outcome);

 private:
  std::vector<YQDHttpRequestCompletionHandler> _blocks;
};

YQDHttpRequestCompletionHandler RawBlocks::recording(RawOutcome* outcome) {
  const std::thread::id main_thread = std::this_thread::get_id();
  YQDHttpRequestCompletionHandler block = ^(YQDHttpResponse* response, NSArray* errors) {
    outcome->calls += 1;
    outcome->status = [response statusCode];
    outcome->body = raw_text([response body]);
    outcome->off_main = outcome->off_main || std::this_thread::get_id() != main_thread;
    for (id error in errors) {
      if ([error isKindOfClass:[YQDHttpError class]]) {
        outcome->error_texts.push_back(raw_text([(YQDHttpError*)error errorMessage]));
      } else {
        outcome->error_texts.push_back("<other error>");
      }
    }
  };
  _blocks.push_back(static_cast<YQDHttpRequestCompletionHandler>(Block_copy(block)));
  return _blocks.back();
}

bool drain_until_calls(const RawOutcome& outcome, int calls) {
  return zubsdk_ios::drain_main_until([&] { return outcome.calls >= calls; }, std::chrono::seconds(20));
}

class RawRequestTest : public zub_test::ObjcTest {
 protected:
  void SetUp() override {
    ObjcTest::SetUp();
    ASSERT_TRUE(simulator.start());
  }

  YQDBridge* build_bridge() {
    YQDBridgeBuilder* builder = [[[YQDBridgeBuilder alloc] initWithAppName:@"app" withDeviceName:@"device"] autorelease];
    [builder setIpAddress:[NSString stringWithUTF8String:simulator.host().c_str()]];
    [builder setBridgeID:[NSString stringWithUTF8String:ObjcBridgeSimulator::BRIDGE_ID]];
    [builder setConnectionTypes:YQDBridgeConnectionTypeLocal];
    return [builder build];
  }

  YQDBridgeConnection* connected_local(YQDBridge* bridge) {
    YQDBridgeConnection* connection = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
    YQDBridgeConnectionOptions* options = [connection bridgeConnectionOptions];
    [options setUserName:[NSString stringWithUTF8String:ObjcBridgeSimulator::USER]];
    zub_test::shorten_connection_timings([options cppBridgeConnectionOptions].get());
    EXPECT_EQ([connection connect], 0);
    EXPECT_TRUE(zub_test::wait_until_authenticated([connection cppBridgeConnection].get()));
    return connection;
  }

  void disconnect(YQDBridgeConnection* connection) {
    [connection disconnect];
    EXPECT_TRUE(zub_test::wait_until_disconnected([connection cppBridgeConnection].get()));
  }

  static std::string user_path(const std::string& rest) {
    return std::string("/api/") + ObjcBridgeSimulator::USER + rest;
  }

  ObjcBridgeSimulator simulator;
  RawBlocks blocks;
};

TEST_F(RawRequestTest, EachVerbReachesTheSimulatorAndAnswersStatusAndBody) {
  @autoreleasepool {
    YQDBridgeConnection* connection = connected_local(build_bridge());
    simulator.force_answer("POST", user_path("/groups"), 200, "[{\"success\":{\"id\":\"7\"}}]");
    simulator.force_answer("DELETE", user_path("/groups/7"), 200, "[{\"success\":\"/groups/7 deleted\"}]");
    RawOutcome got;
    RawOutcome put;
    RawOutcome posted;
    RawOutcome deleted;
    [connection doGet:@"/lights" completionHandler:blocks.recording(&got)];
    [connection doPut:@"/lights/1/state" withBody:@"{\"on\":true}" completionHandler:blocks.recording(&put)];
    [connection doPost:@"/groups" withBody:@"{\"name\":\"Den\"}" completionHandler:blocks.recording(&posted)];
    [connection doDelete:@"/groups/7" completionHandler:blocks.recording(&deleted)];
    ASSERT_TRUE(zubsdk_ios::drain_main_until(
        [&] { return got.calls + put.calls + posted.calls + deleted.calls == 4; }, std::chrono::seconds(20)));

    EXPECT_EQ(got.status, 200);
    EXPECT_NE(got.body.find("\"1\""), std::string::npos) << got.body;
    EXPECT_EQ(put.status, 200);
    EXPECT_NE(put.body.find("success"), std::string::npos) << put.body;
    EXPECT_EQ(posted.status, 200);
    EXPECT_EQ(posted.body, "[{\"success\":{\"id\":\"7\"}}]");
    EXPECT_EQ(deleted.status, 200);
    EXPECT_EQ(deleted.body, "[{\"success\":\"/groups/7 deleted\"}]");
    for (const RawOutcome* outcome : {&got, &put, &posted, &deleted}) {
      EXPECT_EQ(outcome->calls, 1);
      EXPECT_TRUE(outcome->error_texts.empty());
      EXPECT_FALSE(outcome->off_main);
    }
    EXPECT_EQ(simulator.bodies("PUT", user_path("/lights/1/state")), std::vector<std::string>{"{\"on\":true}"});
    EXPECT_EQ(simulator.bodies("POST", user_path("/groups")), std::vector<std::string>{"{\"name\":\"Den\"}"});
    EXPECT_EQ(simulator.bodies("DELETE", user_path("/groups/7")).size(), 1u);
    disconnect(connection);
  }
}

TEST_F(RawRequestTest, ARefusedRequestAnswersOnceOnTheMainQueueAndWrapsNothing) {
  @autoreleasepool {
    YQDBridgeConnection* connection = connected_local(build_bridge());
    struct Case {
      const char* name;
      bool post;
      NSString* path;
      const char* error;
    };
    const Case cases[] = {
        {"nil path", false, nil, "BridgeConnection: the resource path is null"},
        {"nil body", true, @"/groups", "BridgeConnection: body is null"},
    };
    for (const Case& c : cases) {
      RawOutcome outcome;
      YQDHttpRequest* request = c.post ? [connection doPost:c.path withBody:nil completionHandler:blocks.recording(&outcome)]
                                       : [connection doGet:c.path completionHandler:blocks.recording(&outcome)];
      // Posted, not run inside the call.
      EXPECT_EQ(outcome.calls, 0) << c.name;
      ASSERT_NE(request, nil) << c.name;
      EXPECT_EQ([request cppHttpRequest], nullptr) << c.name;
      EXPECT_EQ(raw_text([request url]), "") << c.name;
      [request cancel];
      zubsdk_ios::drain_main();
      EXPECT_EQ(outcome.calls, 1) << c.name;
      EXPECT_EQ(outcome.status, 0) << c.name;
      EXPECT_EQ(outcome.body, "") << c.name;
      EXPECT_EQ(outcome.error_texts, std::vector<std::string>{c.error}) << c.name;
      EXPECT_FALSE(outcome.off_main) << c.name;
    }
    disconnect(connection);
  }
}

TEST_F(RawRequestTest, ARequestWithoutABlockRunsToItsEndWhenItsWrapperIsDropped) {
  @autoreleasepool {
    YQDBridgeConnection* connection = connected_local(build_bridge());
    simulator.clear_requests();
    simulator.hold();
    @autoreleasepool {
      // Dropped at once: only the handler keeps the core request.
      [connection doPut:@"/lights/2/state" withBody:@"{\"on\":false}" completionHandler:nil];
    }
    ASSERT_TRUE(simulator.wait_for(1, "PUT", user_path("/lights/2/state")));
    simulator.release();
    // The handler ends once the outcome is in; nothing else is called.
    const int64_t adapters = zubsdk_ios::live_adapters();
    ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return zubsdk_ios::live_adapters() < adapters; },
                                             std::chrono::seconds(20)));
    EXPECT_EQ(simulator.bodies("PUT", user_path("/lights/2/state")).size(), 1u);
    disconnect(connection);
  }
}

TEST_F(RawRequestTest, CancelDuringAHeldAnswerEndsTheRequestOnceAndLaterCancelsDoNothing) {
  @autoreleasepool {
    YQDBridgeConnection* connection = connected_local(build_bridge());
    simulator.clear_requests();
    simulator.hold();
    RawOutcome outcome;
    YQDHttpRequest* request = [connection doGet:@"/lights/1" completionHandler:blocks.recording(&outcome)];
    ASSERT_NE([request cppHttpRequest], nullptr);
    ASSERT_TRUE(simulator.wait_for(1, "GET", user_path("/lights/1")));
    [request cancel];
    ASSERT_TRUE(drain_until_calls(outcome, 1));
    simulator.release();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.body, "");
    EXPECT_TRUE(outcome.error_texts.empty());

    // After the outcome: the wrapper still holds the finished request.
    [request cancel];
    RawOutcome later;
    YQDHttpRequest* finished = [connection doGet:@"/lights/2" completionHandler:blocks.recording(&later)];
    ASSERT_TRUE(drain_until_calls(later, 1));
    EXPECT_EQ(later.status, 200);
    [finished cancel];
    zubsdk_ios::drain_main();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(later.calls, 1);
    disconnect(connection);
  }
}

TEST_F(RawRequestTest, AThousandRequestsLeaveNoHandlerOrWrapperBehind) {
  @autoreleasepool {
    YQDBridgeConnection* connection = connected_local(build_bridge());
    const int64_t adapters = zubsdk_ios::live_adapters();
    RawOutcome outcome;
    const int count = 1000;
    for (int i = 0; i < count; ++i) {
      @autoreleasepool {
        [connection doGet:@"/config" completionHandler:(i % 2 == 0 ? blocks.recording(&outcome) : static_cast<YQDHttpRequestCompletionHandler>(nullptr))];
      }
    }
    ASSERT_TRUE(zubsdk_ios::drain_main_until(
        [&] { return outcome.calls == count / 2 && zubsdk_ios::live_adapters() == adapters; },
        std::chrono::seconds(120)));
    EXPECT_FALSE(outcome.off_main);
    disconnect(connection);
  }
}

TEST_F(RawRequestTest, HeartbeatStartsPollsAndStopsAndAnswersThroughANewManagerAfterAReconnect) {
  @autoreleasepool {
    YQDBridge* bridge = build_bridge();
    YQDBridgeConnection* connection = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
    EXPECT_EQ([connection heartbeatManager], nil);
    connection = connected_local(bridge);
    YQDHeartbeatManager* heartbeat = [[connection heartbeatManager] retain];
    ASSERT_NE(heartbeat, nil);
    EXPECT_NE([connection heartbeatManager], heartbeat);

    simulator.clear_requests();
    EXPECT_EQ([heartbeat performOneHeartbeatOfType:YQDBridgeStateCacheTypeBridgeConfig], 0);
    EXPECT_TRUE(simulator.wait_for(1, "GET", user_path("/config")));
    EXPECT_EQ([heartbeat startHeartbeatWithType:YQDBridgeStateCacheTypeScenes interval:0.05], 0);
    EXPECT_TRUE(simulator.wait_for(2, "GET", user_path("/scenes")));
    EXPECT_EQ([heartbeat stopAllHeartbeats], 0);
    // Intervals the heartbeat cannot keep are refused, not made the shortest
    // or the longest one.
    for (double seconds : {-1.0, std::numeric_limits<double>::quiet_NaN(), 3e6}) {
      EXPECT_EQ([heartbeat startHeartbeatWithType:YQDBridgeStateCacheTypeRules interval:seconds], -102) << seconds;
    }

    disconnect(connection);
    EXPECT_EQ([connection heartbeatManager], nil);
    EXPECT_EQ([heartbeat performOneHeartbeatOfType:YQDBridgeStateCacheTypeBridgeConfig], -106);
    EXPECT_EQ([heartbeat startHeartbeatWithType:YQDBridgeStateCacheTypeScenes interval:1.0], -106);

    // The old object reaches the connection's new manager.
    EXPECT_EQ([connection connect], 0);
    ASSERT_TRUE(zub_test::wait_until_authenticated([connection cppBridgeConnection].get()));
    simulator.clear_requests();
    EXPECT_EQ([heartbeat performOneHeartbeatOfType:YQDBridgeStateCacheTypeLightsAndGroups], 0);
    EXPECT_TRUE(simulator.wait_for(1, "GET", user_path("/lights")));
    [heartbeat setShouldUpdateBridgeState:NO];
    EXPECT_EQ([heartbeat stopAllHeartbeats], 0);
    [heartbeat release];
    disconnect(connection);
  }
}

// Whole milliseconds, truncated; an interval the heartbeat cannot keep
// stays beyond the core's range (UINT_MAX), so the core refuses it.
TEST(HeartbeatIntervalTest, SecondsBecomeWholeMillisecondsAndOutOfRangeStaysOut) {
  struct Case {
    double seconds;
    unsigned int milliseconds;
  };
  const Case cases[] = {
      {0.1, 100u},
      {1.9999, 1999u},
      {0.0, 0u},
      {-0.0004, 0u},
      {2147483.647, static_cast<unsigned int>(INT_MAX)},
      {std::numeric_limits<double>::quiet_NaN(), UINT_MAX},
      {-1.0, UINT_MAX},
      {1e12, UINT_MAX},
      {std::numeric_limits<double>::infinity(), UINT_MAX},
      {-std::numeric_limits<double>::infinity(), UINT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ([YQDHeartbeatManager millisecondsOfInterval:c.seconds], c.milliseconds) << c.seconds;
  }
}

}  // namespace
