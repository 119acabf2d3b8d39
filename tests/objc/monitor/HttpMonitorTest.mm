// YQDHttpMonitor against the simulator's core on loopback: registration
// counts, what observers are shown of requests and answers (the masked
// view, the request only during its notification), transport failures, and
// observers that change the registry from inside their notification.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "objc/bridge/BridgeTestCore.h"
#include "objc/support/ObjcTest.h"
#import "objc/support/RecordingObservers.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeBuilder+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#import "wrappers/objc/core/YQDError+Private.h"
#import "wrappers/objc/monitor/YQDHttpMonitor+Private.h"
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace {

std::string monitor_text(NSString* text) { return text == nil ? std::string("<nil>") : std::string([text UTF8String]); }

using zub_test::ObjcBridgeSimulator;

class HttpMonitorTest : public zub_test::ObjcTest {
 protected:
  void SetUp() override {
    ObjcTest::SetUp();
    ASSERT_TRUE(simulator.start());
    // Only this fixture holds the bridge wrapper: TearDown waits for its end.
    @autoreleasepool {
      YQDBridgeBuilder* builder =
          [[[YQDBridgeBuilder alloc] initWithAppName:@"app" withDeviceName:@"device"] autorelease];
      [builder setIpAddress:[NSString stringWithUTF8String:simulator.host().c_str()]];
      [builder setBridgeID:[NSString stringWithUTF8String:ObjcBridgeSimulator::BRIDGE_ID]];
      [builder setConnectionTypes:YQDBridgeConnectionTypeLocal];
      bridge = [[builder build] retain];
      connection = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
      YQDBridgeConnectionOptions* options = [connection bridgeConnectionOptions];
      [options setUserName:[NSString stringWithUTF8String:ObjcBridgeSimulator::USER]];
      zub_test::shorten_connection_timings([options cppBridgeConnectionOptions].get());
    }
    ASSERT_EQ([connection connect], 0);
    ASSERT_TRUE(zub_test::wait_until_authenticated([connection cppBridgeConnection].get()));
  }

  void TearDown() override {
    @autoreleasepool {
      [connection disconnect];
      EXPECT_TRUE(zub_test::wait_until_disconnected([connection cppBridgeConnection].get()));
    }
    connection = nil;
    // Connection events still on their way hold the bridge wrapper until
    // they are delivered; its end uninstalls the event adapters.
    __weak YQDBridge* watched = bridge;
    [bridge release];
    bridge = nil;
    EXPECT_TRUE(zubsdk_ios::drain_main_until(
        [&watched] {
          bool gone = false;
          @autoreleasepool {
            gone = watched == nil;
          }
          return gone;
        },
        std::chrono::seconds(20)));
    ObjcTest::TearDown();
  }

  // One raw GET of path answered "[]" with forced_body (forced when set),
  // waited for until its completion ran.
  void get_and_wait(const std::string& path, const std::string& forced_body = std::string()) {
    if (!forced_body.empty()) {
      simulator.force_answer("GET", std::string("/api/") + ObjcBridgeSimulator::USER + path, 200, forced_body);
    }
    std::atomic<int> done{0};
    std::atomic<int>* done_pointer = &done;
    [connection doGet:[NSString stringWithUTF8String:path.c_str()]
        completionHandler:^(YQDHttpResponse* response, NSArray* errors) {
          (void)response;
          (void)errors;
          done_pointer->fetch_add(1);
        }];
    ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return done.load() == 1; }, std::chrono::seconds(20)));
  }

  ObjcBridgeSimulator simulator;
  YQDBridge* bridge = nil;
  YQDBridgeConnection* connection = nil;
};

TEST_F(HttpMonitorTest, AnObserverAddedTwiceIsNotifiedOnceAndOneRemovalEndsIt) {
  zub_test::MonitorRecord log;
  zub_test::MonitorRecord other_log;
  ZubRecordingMonitorObserver* recorder = [[ZubRecordingMonitorObserver alloc] initWithRecord:&log];
  ZubRecordingMonitorObserver* other = [[ZubRecordingMonitorObserver alloc] initWithRecord:&other_log];
  [YQDHttpMonitor addObserver:recorder];
  [YQDHttpMonitor addObserver:recorder];
  [YQDHttpMonitor addObserver:other];
  get_and_wait("/lights/1", "[]");
  EXPECT_TRUE(log.wait_for_requests_with_url_part("/lights/1", 1));
  EXPECT_TRUE(other_log.wait_for_requests_with_url_part("/lights/1", 1));
  // No observer is called once its removal has returned: the counts are
  // final from here on.
  [YQDHttpMonitor removeObserver:recorder];
  EXPECT_EQ(log.requests_with_url_part("/lights/1"), 1u);
  EXPECT_EQ(log.responses_with_body("[]"), 1u);
  EXPECT_EQ(other_log.responses_with_body("[]"), 1u);

  get_and_wait("/lights/2", "[]");
  EXPECT_TRUE(other_log.wait_for_requests_with_url_part("/lights/2", 1));
  [YQDHttpMonitor removeObserver:other];
  EXPECT_EQ(log.requests_with_url_part("/lights/2"), 0u);
  EXPECT_EQ(log.responses_with_body("[]"), 1u);
  EXPECT_EQ(other_log.requests_with_url_part("/lights/1"), 1u);
  EXPECT_EQ(other_log.requests_with_url_part("/lights/2"), 1u);
  // Removing again is ignored.
  [YQDHttpMonitor removeObserver:other];
  log.release_kept();
  other_log.release_kept();
  [recorder release];
  [other release];
}

TEST_F(HttpMonitorTest, ObserversSeeTheMaskedExchangeAndTheRequestOnlyDuringItsNotification) {
  zub_test::MonitorRecord log;
  ZubRecordingMonitorObserver* recorder = [[ZubRecordingMonitorObserver alloc] initWithRecord:&log];
  [YQDHttpMonitor addObserver:recorder];
  std::atomic<int> done{0};
  std::atomic<int>* done_pointer = &done;
  [connection doPut:@"/lights/1/state"
               withBody:@"{\"on\":true}"
      completionHandler:^(YQDHttpResponse* response, NSArray* errors) {
        (void)response;
        (void)errors;
        done_pointer->fetch_add(1);
      }];
  ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return done.load() == 1; }, std::chrono::seconds(20)));
  get_and_wait("/config", "[]");
  EXPECT_TRUE(log.wait_for_requests_with_url_part("/lights/1/state", 1));
  EXPECT_TRUE(log.wait_for_requests_with_url_part("/config", 1));
  // Every notification has returned once the removal has.
  [YQDHttpMonitor removeObserver:recorder];

  std::lock_guard<std::mutex> lock(log.mutex);
  bool found_put = false;
  for (size_t i = 0; i < log.requests.size(); ++i) {
    const zub_test::MonitorRequestSeen& seen = log.requests[i];
    EXPECT_EQ(seen.url.find(ObjcBridgeSimulator::USER), std::string::npos) << seen.url;
    EXPECT_EQ(seen.body.find(ObjcBridgeSimulator::USER), std::string::npos) << seen.body;
    EXPECT_EQ(seen.status, 0);
    if (seen.url.find("/lights/1/state") != std::string::npos) {
      found_put = true;
      EXPECT_EQ(seen.method, "PUT");
      EXPECT_EQ(seen.body, "{\"on\":true}");
    }
    // Cleared once its notification returned.
    YQDHttpRequest* kept = log.kept[i];
    EXPECT_EQ(monitor_text([kept url]), "");
    EXPECT_EQ(monitor_text([kept method]), "");
    EXPECT_EQ(monitor_text([kept body]), "");
    EXPECT_EQ([kept cppHttpRequest], nullptr);
    [kept cancel];
  }
  EXPECT_TRUE(found_put);
  bool found_empty_list = false;
  for (const zub_test::MonitorResponseSeen& seen : log.responses) {
    EXPECT_EQ(seen.body.find(ObjcBridgeSimulator::USER), std::string::npos) << seen.body;
    if (seen.body == "[]") {
      found_empty_list = true;
      EXPECT_EQ(seen.status, 200);
      EXPECT_EQ(seen.error_code, 0);
    }
  }
  EXPECT_TRUE(found_empty_list);
  for (YQDHttpRequest* request : log.kept) [request release];
  log.kept.clear();
  [recorder release];
}

TEST_F(HttpMonitorTest, ATransportFailureCarriesItsCodeAndMessage) {
  zub_test::MonitorRecord log;
  ZubRecordingMonitorObserver* recorder = [[ZubRecordingMonitorObserver alloc] initWithRecord:&log];
  std::atomic<int> done{0};
  std::atomic<int>* done_pointer = &done;
  @autoreleasepool {
    // Nothing listens on port 1 of loopback: the exchange fails in the
    // transport.
    YQDBridgeBuilder* builder = [[[YQDBridgeBuilder alloc] initWithAppName:@"app" withDeviceName:@"device"] autorelease];
    [builder setIpAddress:@"127.0.0.1:1"];
    [builder setBridgeID:[NSString stringWithUTF8String:ObjcBridgeSimulator::BRIDGE_ID]];
    [builder setConnectionTypes:YQDBridgeConnectionTypeLocal];
    YQDBridge* unreachable = [builder build];
    YQDBridgeConnection* refused = [unreachable getBridgeConnection:YQDBridgeConnectionTypeLocal];
    [[refused bridgeConnectionOptions] setUserName:[NSString stringWithUTF8String:ObjcBridgeSimulator::USER]];
    [YQDHttpMonitor addObserver:recorder];
    [refused doGet:@"/lights"
        completionHandler:^(YQDHttpResponse* response, NSArray* errors) {
          (void)response;
          (void)errors;
          done_pointer->fetch_add(1);
        }];
    ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return done.load() == 1; }, std::chrono::seconds(30)));
    [YQDHttpMonitor removeObserver:recorder];
  }
  {
    std::lock_guard<std::mutex> lock(log.mutex);
    bool failed = false;
    for (const zub_test::MonitorResponseSeen& seen : log.responses) {
      if (seen.error_code == 4) {
        failed = true;
        EXPECT_FALSE(seen.error_message.empty());
        EXPECT_EQ(seen.status, 0);
      }
    }
    EXPECT_TRUE(failed);
  }
  log.release_kept();
  [recorder release];
}

TEST_F(HttpMonitorTest, ObserversMayChangeTheRegistryInsideTheirNotificationWhileAnotherThreadRemoves) {
  zub_test::MonitorRecord first_log;
  zub_test::MonitorRecord second_log;
  ZubRecordingMonitorObserver* first = [[ZubRecordingMonitorObserver alloc] initWithRecord:&first_log];
  ZubRecordingMonitorObserver* second = [[ZubRecordingMonitorObserver alloc] initWithRecord:&second_log];
  std::atomic<int> swaps{0};
  std::atomic<int>* swaps_pointer = &swaps;
  // Plain pointers: captured objects would be retained by the copied
  // blocks, a cycle between the two recorders.
  void* first_raw = first;
  void* second_raw = second;
  // The first observer takes itself out and puts the second in; the second
  // takes itself out and puts the first back.
  [first setOnRequest:^(ZubRecordingMonitorObserver* recorder) {
    [YQDHttpMonitor removeObserver:recorder];
    [YQDHttpMonitor addObserver:static_cast<ZubRecordingMonitorObserver*>(second_raw)];
    swaps_pointer->fetch_add(1);
  }];
  [second setOnRequest:^(ZubRecordingMonitorObserver* recorder) {
    [YQDHttpMonitor removeObserver:recorder];
    [YQDHttpMonitor addObserver:static_cast<ZubRecordingMonitorObserver*>(first_raw)];
    swaps_pointer->fetch_add(1);
  }];
  [YQDHttpMonitor addObserver:first];
  std::atomic<bool> stop{false};
  std::thread remover([&] {
    while (!stop.load()) {
      @autoreleasepool {
        [YQDHttpMonitor removeObserver:second];
        [YQDHttpMonitor addObserver:second];
        [YQDHttpMonitor removeObserver:second];
      }
      std::this_thread::yield();
    }
  });
  for (int i = 0; i < 20; ++i) {
    get_and_wait("/lights/1");
  }
  stop.store(true);
  remover.join();
  [YQDHttpMonitor removeObserver:first];
  [YQDHttpMonitor removeObserver:second];
  EXPECT_GT(swaps.load(), 0);
  first_log.release_kept();
  second_log.release_kept();
  [first release];
  [second release];
}

}  // namespace
