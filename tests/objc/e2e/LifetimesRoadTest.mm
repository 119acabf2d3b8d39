// Lifetimes on the road: observers and wrappers the application lets go
// while the core still reports, against the simulator on loopback. A call
// into an object that has ended is an AddressSanitizer report; the fixture
// checks that every wrapper and adapter has ended after the final drain, and
// LeakSanitizer that nothing leaked.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "src/domain/types/BridgeStateCacheType.h"
#include "src/domain/types/ConnectionEvent.h"
#import "objc/e2e/ObjcRoad.h"
#import "objc/support/RecordedCompletion.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/connection/YQDHeartbeatManager+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/light/YQDLightState+Private.h"
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

// Releases the bridge object it was handed from inside its first event.
@interface ZubReleasingConnectionObserver : NSObject <YQDBridgeConnectionObserver> {
  YQDBridge* _heldBridge;
  bool* _releaseReturned;
}
- (id)initWithBridge:(YQDBridge*)bridge releaseReturned:(bool*)releaseReturned;
@end

@implementation ZubReleasingConnectionObserver

- (id)initWithBridge:(YQDBridge*)bridge releaseReturned:(bool*)releaseReturned {
  self = [super init];
  if (self != nil) {
    _heldBridge = bridge;
    _releaseReturned = releaseReturned;
  }
  return self;
}

- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleEvent:(YQDConnectionEvent)connectionEvent {
  (void)bridgeConnection;
  (void)connectionEvent;
  if (_heldBridge != nil) {
    YQDBridge* last = _heldBridge;
    _heldBridge = nil;
    [last release];
    *_releaseReturned = true;
  }
}

- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleErrors:(NSArray*)connectionErrors {
  (void)bridgeConnection;
  (void)connectionErrors;
}

@end

// Releases the bridge object it was handed from inside its first event.
@interface ZubReleasingStateObserver : NSObject <YQDBridgeStateUpdateObserver> {
  YQDBridge* _heldBridge;
  bool* _releaseReturned;
}
- (id)initWithBridge:(YQDBridge*)bridge releaseReturned:(bool*)releaseReturned;
@end

@implementation ZubReleasingStateObserver

- (id)initWithBridge:(YQDBridge*)bridge releaseReturned:(bool*)releaseReturned {
  self = [super init];
  if (self != nil) {
    _heldBridge = bridge;
    _releaseReturned = releaseReturned;
  }
  return self;
}

- (void)bridge:(YQDBridge*)bridge handleEvent:(YQDBridgeStateUpdatedEvent)event {
  (void)bridge;
  (void)event;
  if (_heldBridge != nil) {
    YQDBridge* last = _heldBridge;
    _heldBridge = nil;
    [last release];
    *_releaseReturned = true;
  }
}

@end

namespace {

class LifetimesRoadTest : public zub_test::ObjcRoad {
 protected:
  void poll_lights_and_groups() {
    YQDHeartbeatManager* heartbeat = [local_connection() heartbeatManager];
    ASSERT_NE(heartbeat, nil);
    ASSERT_EQ([heartbeat startHeartbeatWithType:YQDBridgeStateCacheTypeLightsAndGroups interval:0.05], 0);
  }
  // A poll reports only what changed: changes light 2's brightness behind
  // the SDK's back, one step per lights-and-groups event, until done() holds
  // (true) or ROAD_WAIT passed.
  bool change_until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + ROAD_WAIT;
    while (std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      const size_t seen = state_log.calls.size();
      // Each step a brightness the light has not had (1 to 254).
      change_step = change_step % 254 + 1;
      if (!simulator.set_light_brightness("2", change_step)) return false;
      drain_until([&] { return state_log.calls.size() > seen || done(); });
    }
    return done();
  }

  int change_step = 0;
};

TEST_F(LifetimesRoadTest, AConnectionObserverReleasedWhileEventsFlowIsNeverCalledAfterItsEnd) {
  connect_bridge();
  poll_lights_and_groups();
  zub_test::HeardRecord released_log;
  ZubRecordingObserver* released = [[ZubRecordingObserver alloc] initWithRecord:&released_log];
  [local_connection() setBridgeConnectionObserver:released];
  simulator.restart_listening(400);
  ASSERT_TRUE(drain_until([&] { return !released_log.calls.empty(); }));
  // The application's last reference goes while the connection is down and
  // events keep coming.
  [released release];
  ASSERT_TRUE(drain_until([&] { return [local_connection() isConnected] && released_log.deallocated; }));
  // A change's answer comes after every event posted before it.
  YQDLightPoint* light = road_light("1");
  ASSERT_NE(light, nil);
  YQDLightState* wish = [[[YQDLightState alloc] init] autorelease];
  [wish setBrightness:@55];
  zub_test::RecordedCompletion answer;
  [light updateState:wish allowedConnectionTypes:ROAD_LOCAL completionHandler:answer.block()];
  ASSERT_TRUE(drain_until([&] { return !answer.calls().empty(); }));
  zubsdk_ios::drain_main();
  EXPECT_TRUE(released_log.deallocated);
  [local_connection() setBridgeConnectionObserver:observer];
}

TEST_F(LifetimesRoadTest, AStateObserverReleasedWhileEventsFlowIsNeverCalledAfterItsEnd) {
  connect_bridge();
  zub_test::HeardRecord released_log;
  ZubRecordingObserver* released = [[ZubRecordingObserver alloc] initWithRecord:&released_log];
  @autoreleasepool {
    [[bridge bridgeState] addStateUpdateObserver:released];
  }
  poll_lights_and_groups();
  ASSERT_TRUE(change_until([&] { return !released_log.calls.empty(); }));
  // The application's last reference goes while polls keep reporting.
  const size_t from = state_log.calls.size();
  [released release];
  ASSERT_TRUE(change_until([&] { return state_log.calls.size() >= from + 3; })) << "events kept flowing";
  EXPECT_TRUE(released_log.deallocated);
}

TEST_F(LifetimesRoadTest, ABridgeObjectReleasedFromInsideItsOwnStateObserverReturns) {
  connect_bridge();
  bool release_returned = false;
  // The observer takes over the fixture's reference.
  ZubReleasingStateObserver* releasing = [[ZubReleasingStateObserver alloc] initWithBridge:bridge
                                                                           releaseReturned:&release_returned];
  @autoreleasepool {
    [[bridge bridgeState] addStateUpdateObserver:releasing];
  }
  poll_lights_and_groups();
  bridge = nil;
  const int64_t wrappers_before = zubsdk_ios::live_wrappers();
  ASSERT_TRUE(simulator.set_light_brightness("2", 33));
  EXPECT_TRUE(drain_until([&] { return release_returned; }));
  // The bridge object ends on the main queue once the event's block lets go
  // of it, its connection with it: that must not wait on the queue that
  // runs it.
  EXPECT_TRUE(drain_until([&] { return zubsdk_ios::live_wrappers() < wrappers_before; }));
  zubsdk_ios::drain_main();
  [releasing release];
}

TEST_F(LifetimesRoadTest, ABridgeObjectReleasedFromInsideItsOwnConnectionObserverReturns) {
  connect_bridge();
  poll_lights_and_groups();
  bool release_returned = false;
  // The observer takes over the fixture's reference.
  ZubReleasingConnectionObserver* releasing = [[ZubReleasingConnectionObserver alloc] initWithBridge:bridge
                                                                                     releaseReturned:&release_returned];
  YQDBridgeConnection* connection = [local_connection() retain];
  bridge = nil;
  [connection setBridgeConnectionObserver:releasing];
  simulator.restart_listening(400);
  const int64_t wrappers_before = zubsdk_ios::live_wrappers();
  EXPECT_TRUE(drain_until([&] { return release_returned; }));
  // The bridge object ends on the main queue once the event's block lets go
  // of it: its connections go with it, which must not wait on the queue
  // that runs it.
  EXPECT_TRUE(drain_until([&] { return zubsdk_ios::live_wrappers() < wrappers_before; }));
  [connection release];
  zubsdk_ios::drain_main();
  [releasing release];
}

TEST_F(LifetimesRoadTest, ReleasingEveryWrapperWithOperationsInFlightDeliversEachBlockOnce) {
  connect_bridge();
  constexpr int CHANGES = 6;
  std::vector<std::unique_ptr<zub_test::RecordedCompletion>> answers;
  simulator.hold();
  @autoreleasepool {
    for (int i = 0; i < CHANGES; ++i) {
      const std::string light_id = std::to_string(1 + i % 3);
      YQDLightPoint* light = road_light(light_id.c_str());
      ASSERT_NE(light, nil);
      YQDLightState* wish = [[[YQDLightState alloc] init] autorelease];
      [wish setBrightness:@(20 + i)];
      answers.push_back(std::make_unique<zub_test::RecordedCompletion>());
      [light updateState:wish allowedConnectionTypes:ROAD_LOCAL completionHandler:answers.back()->block()];
    }
  }
  // Every light wrapper is gone; now the bridge object goes while its
  // requests are still held.
  ASSERT_TRUE(simulator.wait_for_prefix(std::string("/api/") + zub_test::ObjcBridgeSimulator::USER + "/lights/"));
  simulator.release();
  [bridge release];
  bridge = nil;
  ASSERT_TRUE(drain_until([&] {
    for (const auto& answer : answers) {
      if (answer->calls().empty()) return false;
    }
    return true;
  }));
  zubsdk_ios::drain_main();
  for (const auto& answer : answers) {
    EXPECT_EQ(answer->calls().size(), 1u);
    if (!answer->calls().empty()) {
      EXPECT_EQ(answer->calls()[0].thread, log.main_thread);
    }
  }
}

}  // namespace
