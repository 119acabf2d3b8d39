// Connection events through the event adapter against the simulator's core
// on loopback: pairing events on the main queue, events of a wrapper whose
// bridge object is gone, weak observers, two wrappers of one connection, and
// adapters replaced and freed while events flow.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <algorithm>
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
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace {

using zub_test::HeardRecord;
using zub_test::ObjcBridgeSimulator;

constexpr int EVENT_DISCONNECTED = 6;
constexpr int EVENT_AUTHENTICATED = 7;
constexpr int EVENT_LINK_BUTTON_NOT_PRESSED = 8;

bool heard(const HeardRecord& log, int event) { return log.heard(zub_test::HEARD_CONNECTION, event); }

bool drain_until_heard(const HeardRecord& log, int event) {
  return zubsdk_ios::drain_main_until([&] { return heard(log, event); }, std::chrono::seconds(20));
}

class ConnectionEventsTest : public zub_test::ObjcTest {
 protected:
  void SetUp() override {
    ObjcTest::SetUp();
    ASSERT_TRUE(simulator.start());
  }

  YQDBridgeBuilder* builder() {
    YQDBridgeBuilder* made = [[[YQDBridgeBuilder alloc] initWithAppName:@"app" withDeviceName:@"device"] autorelease];
    [made setIpAddress:[NSString stringWithUTF8String:simulator.host().c_str()]];
    [made setBridgeID:[NSString stringWithUTF8String:ObjcBridgeSimulator::BRIDGE_ID]];
    [made setConnectionTypes:YQDBridgeConnectionTypeLocal];
    return made;
  }

  // The bridge's local connection with short timings; paired with the
  // simulator's user when pair is set.
  static YQDBridgeConnection* local_of(YQDBridge* bridge, bool pair) {
    YQDBridgeConnection* connection = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
    YQDBridgeConnectionOptions* options = [connection bridgeConnectionOptions];
    if (pair) {
      [options setUserName:[NSString stringWithUTF8String:ObjcBridgeSimulator::USER]];
    }
    zub_test::shorten_connection_timings([options cppBridgeConnectionOptions].get());
    return connection;
  }

  static void disconnect(YQDBridgeConnection* connection) {
    [connection disconnect];
    EXPECT_TRUE(zub_test::wait_until_disconnected([connection cppBridgeConnection].get()));
  }

  ObjcBridgeSimulator simulator;
};

TEST_F(ConnectionEventsTest, PairingEventsArriveInOrderOnTheMainQueueWithTheBuiltWrapper) {
  // Outlives the pool, whose end may release the observers.
  HeardRecord log;
  ZubRecordingObserver* observer = nil;
  @autoreleasepool {
    simulator.set_link_button(false);
    observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
    YQDBridgeBuilder* made = builder();
    [made setBridgeConnectionObserver:observer];
    YQDBridge* bridge = [made build];
    YQDBridgeConnection* connection = local_of(bridge, false);
    EXPECT_EQ([connection connect], 0);
    ASSERT_TRUE(drain_until_heard(log, EVENT_LINK_BUTTON_NOT_PRESSED));
    EXPECT_FALSE(heard(log, EVENT_AUTHENTICATED));
    simulator.set_link_button(true);
    ASSERT_TRUE(drain_until_heard(log, EVENT_AUTHENTICATED));

    EXPECT_LT(log.first(zub_test::HEARD_CONNECTION, EVENT_LINK_BUTTON_NOT_PRESSED),
              log.first(zub_test::HEARD_CONNECTION, EVENT_AUTHENTICATED));
    EXPECT_FALSE(log.off_main);
    for (const void* reported : log.senders(zub_test::HEARD_CONNECTION)) {
      EXPECT_EQ(reported, connection);
    }
    disconnect(connection);
  }
  zubsdk_ios::drain_main();
  [observer detach];
  [observer release];
}

TEST_F(ConnectionEventsTest, AWrapperWhoseBridgeObjectIsGoneReportsToNoObserver) {
  // Outlives the pool, whose end may release the observers.
  HeardRecord log;
  ZubRecordingObserver* observer = nil;
  @autoreleasepool {
    YQDBridge* bridge = [builder() build];
    YQDBridgeConnection* connection = local_of(bridge, true);
    observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
    [connection setBridgeConnectionObserver:observer];
    // As the weak link reads once the bridge object has ended.
    [connection setBridge:nil];
    EXPECT_EQ([connection connect], 0);
    ASSERT_TRUE(zub_test::wait_until_authenticated([connection cppBridgeConnection].get()));
    disconnect(connection);
    zubsdk_ios::drain_main();
    EXPECT_TRUE(log.calls.empty());

    // The same wrapper with its bridge object back hears again.
    [connection setBridge:bridge];
    EXPECT_EQ([connection connect], 0);
    EXPECT_TRUE(drain_until_heard(log, EVENT_AUTHENTICATED));
    disconnect(connection);
  }
  zubsdk_ios::drain_main();
  [observer detach];
  [observer release];
}

TEST_F(ConnectionEventsTest, AnObserverIsHeldWeaklyAndNeverCalledAfterItsEnd) {
  // Outlives the pool, whose end may release the observers.
  HeardRecord log;
  @autoreleasepool {
    YQDBridge* bridge = [builder() build];
    YQDBridgeConnection* connection = local_of(bridge, true);
    ZubRecordingObserver* observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
    [connection setBridgeConnectionObserver:observer];
    EXPECT_EQ([connection connect], 0);
    ASSERT_TRUE(drain_until_heard(log, EVENT_AUTHENTICATED));
    // Events keep flowing while the observer goes.
    [connection disconnect];
    [observer release];
    EXPECT_TRUE(log.deallocated);
    const size_t heard_before = log.calls.size();
    ASSERT_TRUE(zub_test::wait_until_disconnected([connection cppBridgeConnection].get()));
    EXPECT_EQ([connection connect], 0);
    ASSERT_TRUE(zub_test::wait_until_authenticated([connection cppBridgeConnection].get()));
    disconnect(connection);
    zubsdk_ios::drain_main();
    EXPECT_EQ(log.calls.size(), heard_before);
  }
}

TEST_F(ConnectionEventsTest, OfTwoWrappersOfOneConnectionOnlyTheLaterObserverHears) {
  // Outlives the pool, whose end may release the observers.
  HeardRecord earlier_log;
  HeardRecord later_log;
  ZubRecordingObserver* earlier = nil;
  ZubRecordingObserver* later = nil;
  @autoreleasepool {
    YQDBridge* bridge = [builder() build];
    YQDBridgeConnection* listed = local_of(bridge, true);
    earlier = [[ZubRecordingObserver alloc] initWithRecord:&earlier_log];
    later = [[ZubRecordingObserver alloc] initWithRecord:&later_log];
    [listed setBridgeConnectionObserver:earlier];
    YQDBridgeConnection* by_hand = [YQDBridgeConnection wrapBridgeConnection:[listed cppBridgeConnection].get()
                                                                  withBridge:bridge
                                                                  disposable:NO];
    ASSERT_NE(by_hand, nil);
    [by_hand setBridgeConnectionObserver:later];
    // Setting the earlier observer again changes nothing.
    [listed setBridgeConnectionObserver:earlier];
    EXPECT_EQ([listed connect], 0);
    ASSERT_TRUE(drain_until_heard(later_log, EVENT_AUTHENTICATED));
    disconnect(listed);
    EXPECT_TRUE(drain_until_heard(later_log, EVENT_DISCONNECTED));
    EXPECT_TRUE(earlier_log.calls.empty());
    for (const void* reported : later_log.senders(zub_test::HEARD_CONNECTION)) {
      EXPECT_EQ(reported, by_hand);
    }
  }
  zubsdk_ios::drain_main();
  [earlier detach];
  [earlier release];
  [later detach];
  [later release];
}

TEST_F(ConnectionEventsTest, AdaptersReplacedAndReleasedWhileEventsFlowAreAllFreed) {
  // Outlives the pool, whose end may release the observers.
  HeardRecord log;
  @autoreleasepool {
    YQDBridge* bridge = [builder() build];
    YQDBridgeConnection* listed = local_of(bridge, true);
    zubsdk::IBridgeConnection* core = [listed cppBridgeConnection].get();
    const int64_t adapters = zubsdk_ios::live_adapters();
    std::atomic<bool> stop{false};
    // Events all along: the connection goes up and down on its own thread.
    std::thread churn([&] {
      while (!stop.load()) {
        core->connect();
        zub_test::wait_until_authenticated(core);
        core->disconnect();
        zub_test::wait_until_disconnected(core);
      }
    });
    for (int i = 0; i < 1000; ++i) {
      @autoreleasepool {
        ZubRecordingObserver* observer =
            [[[ZubRecordingObserver alloc] initWithRecord:&log] autorelease];
        YQDBridgeConnection* by_hand = [YQDBridgeConnection wrapBridgeConnection:core withBridge:bridge disposable:NO];
        [by_hand setBridgeConnectionObserver:observer];
        [listed setBridgeConnectionObserver:observer];
        if (i % 50 == 0) {
          zubsdk_ios::drain_main();
        }
      }
    }
    stop.store(true);
    churn.join();
    zubsdk_ios::drain_main();
    EXPECT_EQ(zubsdk_ios::live_adapters(), adapters - 1) << "the listed wrapper's adapter was replaced and freed";
    EXPECT_FALSE(log.off_main);
    disconnect(listed);
  }
  // Nothing is installed any more: what was posted is all there is.
  zubsdk_ios::drain_main();
}

}  // namespace
