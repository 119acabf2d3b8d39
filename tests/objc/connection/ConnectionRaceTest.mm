// Two races of the connection wrappers, each held open with gates: a
// heartbeat call whose manager the connection drops while the call is
// inside it, and a cancel of a borrowed request whose core cancel waits for
// code that reads the same request wrapper on another thread. Also, for the
// ThreadSanitizer tree, raw-request outcomes of the simulator crossing to
// the main queue while it drains, cancels and drops request wrappers.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "objc/bridge/BridgeTestCore.h"
#include "objc/connection/PortalTestCore.h"
#include "objc/support/ObjcTest.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "test_support/Gate.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeBuilder+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#import "wrappers/objc/connection/YQDHeartbeatManager+Private.h"
#import "wrappers/objc/monitor/YQDHttpMonitor+Private.h"
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace {

class ConnectionRaceTest : public zub_test::ObjcTest {};

std::string race_text(NSString* text) { return text == nil ? std::string("<nil>") : std::string([text UTF8String]); }

TEST_F(ConnectionRaceTest, AHeartbeatCallKeepsTheManagerItReachedWhenTheConnectionDropsIt) {
  zub_test::HeldHeartbeatConnection held;
  bool alive_while_inside = false;
  int answer = -1;
  @autoreleasepool {
    YQDBridgeConnection* connection =
        [[[YQDBridgeConnection alloc] initWithCppBridgeConnection:held.connection() withBridge:nil] autorelease];
    YQDHeartbeatManager* heartbeat = [connection heartbeatManager];
    ASSERT_NE(heartbeat, nil);
    // The connection lets its manager go (a disconnect) while the call is
    // inside it.
    std::thread dropper([&] {
      if (held.wait_until_call_inside()) {
        held.drop_manager();
        alive_while_inside = held.manager_alive();
      }
      held.let_call_finish();
    });
    answer = [heartbeat performOneHeartbeatOfType:YQDBridgeStateCacheTypeFullConfig];
    dropper.join();
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(alive_while_inside);
    // Freed once the call ended; the next call finds no manager.
    EXPECT_FALSE(held.manager_alive());
    EXPECT_EQ([heartbeat performOneHeartbeatOfType:YQDBridgeStateCacheTypeFullConfig], -106);
    EXPECT_EQ([connection heartbeatManager], nil);
  }
}

TEST_F(ConnectionRaceTest, CancellingABorrowedRequestLetsOtherThreadsReadItMeanwhile) {
  zub_test::Gate read;
  std::string url_read;
  bool read_during_cancel = false;
  YQDHttpRequest* wrapper = nil;
  std::thread reader;
  // As the executor does, the core cancel waits for code on another thread
  // that reads the request wrapper.
  std::shared_ptr<zubsdk_lib::IHttpRequest> request =
      zub_test::make_request_calling_on_cancel("http://127.0.0.1:1/race", [&] {
        reader = std::thread([&] {
          @autoreleasepool {
            url_read = race_text([wrapper url]);
          }
          read.open();
        });
        read_during_cancel = read.wait(std::chrono::seconds(5));
      });
  wrapper = [[YQDHttpRequest alloc] initWithCppHttpRequest:request.get()];
  [wrapper cancel];
  reader.join();
  EXPECT_TRUE(read_during_cancel);
  EXPECT_EQ(url_read, "http://127.0.0.1:1/race");
  [wrapper setCppHttpRequest:nullptr];
  EXPECT_EQ(race_text([wrapper url]), "");
  [wrapper release];
}

TEST_F(ConnectionRaceTest, ClearingABorrowedRequestWaitsForACancelUnderWay) {
  zub_test::Gate inside;
  zub_test::Gate cleared;
  bool cleared_during_cancel = true;
  YQDHttpRequest* wrapper = nil;
  std::shared_ptr<zubsdk_lib::IHttpRequest> request =
      zub_test::make_request_calling_on_cancel("http://127.0.0.1:1/race", [&] {
        inside.open();
        // The owner's clear must not end while the request is in use here.
        cleared_during_cancel = cleared.wait(std::chrono::milliseconds(500));
      });
  wrapper = [[YQDHttpRequest alloc] initWithCppHttpRequest:request.get()];
  std::thread canceller([&] { [wrapper cancel]; });
  ASSERT_TRUE(inside.wait());
  [wrapper setCppHttpRequest:nullptr];
  cleared.open();
  canceller.join();
  EXPECT_FALSE(cleared_during_cancel);
  [wrapper release];
}

TEST_F(ConnectionRaceTest, RawRequestOutcomesReachTheMainQueueWhileItDrainsCancelsAndDropsWrappers) {
  zub_test::ObjcBridgeSimulator simulator;
  ASSERT_TRUE(simulator.start());
  @autoreleasepool {
    YQDBridgeBuilder* builder = [[[YQDBridgeBuilder alloc] initWithAppName:@"app" withDeviceName:@"device"] autorelease];
    [builder setIpAddress:[NSString stringWithUTF8String:simulator.host().c_str()]];
    [builder setBridgeID:[NSString stringWithUTF8String:zub_test::ObjcBridgeSimulator::BRIDGE_ID]];
    [builder setConnectionTypes:YQDBridgeConnectionTypeLocal];
    YQDBridge* bridge = [builder build];
    YQDBridgeConnection* connection = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
    YQDBridgeConnectionOptions* options = [connection bridgeConnectionOptions];
    [options setUserName:[NSString stringWithUTF8String:zub_test::ObjcBridgeSimulator::USER]];
    zub_test::shorten_connection_timings([options cppBridgeConnectionOptions].get());
    ASSERT_EQ([connection connect], 0);
    ASSERT_TRUE(zub_test::wait_until_authenticated([connection cppBridgeConnection].get()));
    const int64_t adapters = zubsdk_ios::live_adapters();

    // Touched only on the main queue; static, so that a block run after a
    // failed wait writes nowhere dangerous.
    static int outcomes = 0;
    outcomes = 0;
    const int count = 100;
    for (int i = 0; i < count; ++i) {
      @autoreleasepool {
        YQDHttpRequest* request = [connection doGet:(i % 2 == 0 ? @"/config" : @"/lights")
                                   completionHandler:^(YQDHttpResponse* response, NSArray* errors) {
                                     (void)response;
                                     (void)errors;
                                     outcomes += 1;
                                   }];
        if (i % 3 == 0) {
          [request cancel];
        }
      }
      if (i % 8 == 0) {
        zubsdk_ios::drain_main();
      }
    }
    ASSERT_TRUE(zubsdk_ios::drain_main_until(
        [&] { return outcomes == count && zubsdk_ios::live_adapters() == adapters; }, std::chrono::seconds(120)));
    [connection disconnect];
    EXPECT_TRUE(zub_test::wait_until_disconnected([connection cppBridgeConnection].get()));
  }
}

}  // namespace
