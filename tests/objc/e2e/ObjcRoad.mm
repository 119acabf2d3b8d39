#import "objc/e2e/ObjcRoad.h"

#include <algorithm>

#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/types/BridgeStateUpdatedEvent.h"
#include "src/domain/types/ConnectionEvent.h"
#include "src/domain/types/DomainType.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeBuilder+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace zub_test {

void ObjcRoad::SetUp() {
  ObjcTest::SetUp();
  ASSERT_TRUE(simulator.start());
}

void ObjcRoad::TearDown() {
  if (bridge != nil) {
    let_bridge_go();
  }
  zubsdk_ios::drain_main();
  [observer detach];
  [state_observer detach];
  // Events still on their way hold the observers; they go after the
  // fixture's last drain and the end of the test's pool.
  ObjcTest::TearDown();
  [observer release];
  observer = nil;
  [state_observer release];
  state_observer = nil;
}

void ObjcRoad::connect_bridge() {
  observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
  state_observer = [[ZubRecordingObserver alloc] initWithRecord:&state_log];
  NSString* host = [NSString stringWithUTF8String:simulator.host().c_str()];
  ZubRecordingObserver* told = observer;
  ZubRecordingObserver* state_told = state_observer;
  // The fixture holds the only reference: a test that releases the bridge
  // object ends it there and then.
  @autoreleasepool {
    bridge = [[YQDBridge bridgeWithBlock:^(YQDBridgeBuilder* builder) {
      [builder setIpAddress:host];
      [builder setBridgeID:[NSString stringWithUTF8String:ObjcBridgeSimulator::BRIDGE_ID]];
      [builder setConnectionTypes:ROAD_LOCAL];
      [builder setBridgeConnectionObserver:told];
      [builder addStateUpdateObserver:state_told];
    }
                                  withAppName:@"road"
                               withDeviceName:@"road-device"] retain];
  }
  ASSERT_NE(bridge, nil);
  YQDBridgeConnection* connection = local_connection();
  ASSERT_NE(connection, nil);
  YQDBridgeConnectionOptions* options = [connection bridgeConnectionOptions];
  [options setUserName:[NSString stringWithUTF8String:ObjcBridgeSimulator::USER]];
  shorten_connection_timings([options cppBridgeConnectionOptions].get());
  const std::size_t from = log.calls.size();
  const std::size_t state_from = state_log.calls.size();
  ASSERT_EQ([bridge connect], 0);
  ASSERT_TRUE(drain_until_event(zubsdk::CONNECTION_EVENT_AUTHENTICATED, from));
  ASSERT_TRUE(drain_until_state_event(zubsdk::BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG, state_from));
}

YQDBridgeConnection* ObjcRoad::local_connection() const { return [bridge getBridgeConnection:ROAD_LOCAL]; }

YQDLightPoint* ObjcRoad::road_light(const char* light_id) const {
  YQDDevice* device = [[bridge bridgeState] getDeviceOfType:YQDDomainTypeLight
                                             withIdentifier:[NSString stringWithUTF8String:light_id]];
  return [device isKindOfClass:[YQDLightPoint class]] ? (YQDLightPoint*)device : nil;
}

bool ObjcRoad::drain_until(const std::function<bool()>& done) { return zubsdk_ios::drain_main_until(done, ROAD_WAIT); }

bool ObjcRoad::drain_until_event(int event, std::size_t from) {
  return drain_until([&] {
    return log.first(HEARD_CONNECTION, event, from) >= 0;
  });
}

bool ObjcRoad::drain_until_state_event(int event, std::size_t from) {
  return drain_until([&] {
    return state_log.first(HEARD_STATE, event, from) >= 0;
  });
}

bool ObjcRoad::drain_until_in_order(std::size_t from, int first, int second) {
  return drain_until([&] {
    const long found = log.first(HEARD_CONNECTION, first, from);
    return found >= 0 && log.first(HEARD_CONNECTION, second, static_cast<std::size_t>(found) + 1) >= 0;
  });
}

void ObjcRoad::let_bridge_go() {
  NSArray* connections = [bridge bridgeConnections];
  YQDBridgeConnection* connection = [connections count] > 0 ? [connections objectAtIndex:0] : nil;
  const bool was_connected = connection != nil && [connection getState] != zubsdk::IBridgeConnection::DISCONNECTED;
  const std::size_t from = log.calls.size();
  [bridge disconnect];
  if (connection != nil) {
    EXPECT_TRUE(wait_until_disconnected([connection cppBridgeConnection].get()));
  }
  // As an application does: the bridge object goes once the connection has
  // told it is disconnected, so no event is on its way for it.
  if (was_connected) {
    EXPECT_TRUE(drain_until_event(zubsdk::CONNECTION_EVENT_DISCONNECTED, from));
  }
  [bridge release];
  bridge = nil;
}

std::string ObjcRoad::light_state_path(const char* id) {
  return std::string("/api/") + ObjcBridgeSimulator::USER + "/lights/" + id + "/state";
}

}  // namespace zub_test
