// The road of a heartbeat poll from Objective-C: the heartbeat started
// through the connection wrapper's heartbeat object polls the simulator on
// loopback, and what the connection observer hears on the main queue when
// the bridge forgets the user or stops listening for a while.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include "src/domain/types/BridgeStateCacheType.h"
#include "src/domain/types/ConnectionEvent.h"
#import "objc/e2e/ObjcRoad.h"
#import "wrappers/objc/connection/YQDHeartbeatManager.h"

namespace {

using zub_test::ObjcBridgeSimulator;

class HeartbeatRoadTest : public zub_test::ObjcRoad {
 protected:
  // Lights and groups every 50 ms.
  void poll_lights_and_groups() {
    YQDHeartbeatManager* heartbeat = [local_connection() heartbeatManager];
    ASSERT_NE(heartbeat, nil);
    ASSERT_EQ([heartbeat startHeartbeatWithType:zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS interval:0.05], 0);
  }
};

TEST_F(HeartbeatRoadTest, ADeauthorisedUserGivesNotAuthenticatedAndPairingAgain) {
  connect_bridge();
  const size_t after = log.events.size();
  poll_lights_and_groups();
  simulator.remove_user(ObjcBridgeSimulator::USER);
  EXPECT_TRUE(drain_until_in_order(after, zubsdk::CONNECTION_EVENT_NOT_AUTHENTICATED,
                                   zubsdk::CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED));
  EXPECT_FALSE(log.off_main);
}

TEST_F(HeartbeatRoadTest, AListenerStoppedAndRestartedIsLostThenRestoredInThatOrder) {
  connect_bridge();
  const size_t after = log.events.size();
  poll_lights_and_groups();
  simulator.restart_listening(400);
  EXPECT_TRUE(drain_until_in_order(after, zubsdk::CONNECTION_EVENT_CONNECTION_LOST,
                                   zubsdk::CONNECTION_EVENT_CONNECTION_RESTORED));
  // Nothing restored before it was lost.
  const auto begin = log.events.begin() + static_cast<std::ptrdiff_t>(after);
  const auto lost = std::find(begin, log.events.end(), zubsdk::CONNECTION_EVENT_CONNECTION_LOST);
  EXPECT_EQ(std::find(begin, lost, zubsdk::CONNECTION_EVENT_CONNECTION_RESTORED), lost);
  EXPECT_FALSE(log.off_main);
}

}  // namespace
