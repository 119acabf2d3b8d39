// The road of a heartbeat poll from Objective-C: the heartbeat started
// through the connection wrapper's heartbeat object polls the simulator on
// loopback; what the bridge-state observer hears and the bridge state shows
// when lights change behind the SDK's back (through the simulator's /sim/
// controls), and what the connection observer hears on the main queue when
// the bridge forgets the user or stops listening for a while.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "src/domain/types/BridgeStateCacheType.h"
#include "src/domain/types/BridgeStateUpdatedEvent.h"
#include "src/domain/types/ConnectionEvent.h"
#import "objc/e2e/ObjcRoad.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/connection/YQDHeartbeatManager+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/light/YQDLightState+Private.h"

namespace {

using zub_test::ObjcBridgeSimulator;

class HeartbeatRoadTest : public zub_test::ObjcRoad {
 protected:
  // Lights and groups every 50 ms.
  void poll_lights_and_groups() {
    YQDHeartbeatManager* heartbeat = [local_connection() heartbeatManager];
    ASSERT_NE(heartbeat, nil);
    ASSERT_EQ([heartbeat startHeartbeatWithType:YQDBridgeStateCacheTypeLightsAndGroups interval:0.05], 0);
  }

  // Light light_id's brightness as getDevices shows it: -1 when getDevices
  // lists no such light, 0 when it has no brightness.
  int listed_brightness(NSString* light_id) const {
    @autoreleasepool {
      for (YQDDevice* device in [[bridge bridgeState] getDevices]) {
        if ([device isKindOfClass:[YQDLightPoint class]] && [[device identifier] isEqualToString:light_id]) {
          return [[[(YQDLightPoint*)device lightState] brightness] intValue];
        }
      }
    }
    return -1;
  }
};

TEST_F(HeartbeatRoadTest, ALightChangedBehindTheSdksBackReachesTheStateObserverAndTheModel) {
  connect_bridge();
  ASSERT_NE(listed_brightness(@"1"), 7);
  poll_lights_and_groups();
  const size_t from = state_log.calls.size();
  ASSERT_TRUE(simulator.set_light_brightness("1", 7));
  ASSERT_TRUE(drain_until([&] {
    return state_log.first(zub_test::HEARD_STATE, zubsdk::BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS, from) >= 0 &&
           listed_brightness(@"1") == 7;
  })) << "a lights-and-groups event and light 1 at 7 in getDevices";
  EXPECT_FALSE(state_log.off_main);
}

TEST_F(HeartbeatRoadTest, ARemovedLightLeavesTheModel) {
  connect_bridge();
  ASSERT_NE(road_light("4"), nil);
  poll_lights_and_groups();
  ASSERT_TRUE(simulator.remove_light("4"));
  ASSERT_TRUE(drain_until([&] {
    @autoreleasepool {
      return road_light("4") == nil && listed_brightness(@"4") == -1;
    }
  }));
  EXPECT_NE(road_light("1"), nil) << "the other lights stay";
}

TEST_F(HeartbeatRoadTest, ADeauthorisedUserGivesNotAuthenticatedAndPairingAgain) {
  connect_bridge();
  const size_t after = log.calls.size();
  poll_lights_and_groups();
  simulator.remove_user(ObjcBridgeSimulator::USER);
  EXPECT_TRUE(drain_until_in_order(after, zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED,
                                   zubsdk::CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED));
  EXPECT_FALSE(log.off_main);
}

TEST_F(HeartbeatRoadTest, AListenerStoppedAndRestartedIsLostThenRestoredInThatOrder) {
  connect_bridge();
  const size_t after = log.calls.size();
  poll_lights_and_groups();
  simulator.restart_listening(400);
  EXPECT_TRUE(drain_until_in_order(after, zubsdk::CONNECTION_EVENT_CONNECTION_LOST,
                                   zubsdk::CONNECTION_EVENT_CONNECTION_RESTORED));
  // Nothing restored before it was lost.
  const std::vector<int> events = log.events(zub_test::HEARD_CONNECTION);
  const auto begin = events.begin() + static_cast<std::ptrdiff_t>(after);
  const auto lost = std::find(begin, events.end(), zubsdk::CONNECTION_EVENT_CONNECTION_LOST);
  EXPECT_EQ(std::find(begin, lost, zubsdk::CONNECTION_EVENT_CONNECTION_RESTORED), lost);
  EXPECT_FALSE(log.off_main);
}

}  // namespace
