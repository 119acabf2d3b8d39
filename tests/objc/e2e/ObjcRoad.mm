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

@implementation ZubRoadConnectionObserver

- (id)initWithRoadLog:(zub_test::RoadConnectionLog*)log {
  self = [super init];
  if (self != nil) {
    _roadLog = log;
  }
  return self;
}

- (void)detach {
  _roadLog = nullptr;
}

- (void)dealloc {
  if (_roadLog != nullptr) {
    _roadLog->deallocated = true;
  }
  [super dealloc];
}

- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleEvent:(YQDConnectionEvent)connectionEvent {
  (void)bridgeConnection;
  if (_roadLog == nullptr) {
    return;
  }
  _roadLog->events.push_back(connectionEvent);
  _roadLog->off_main = _roadLog->off_main || std::this_thread::get_id() != _roadLog->main_thread;
}

- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleErrors:(NSArray*)connectionErrors {
  (void)bridgeConnection;
  (void)connectionErrors;
  if (_roadLog != nullptr) {
    _roadLog->error_calls += 1;
  }
}

@end

@implementation ZubRoadStateObserver

- (id)initWithStateLog:(zub_test::RoadStateLog*)log {
  self = [super init];
  if (self != nil) {
    _stateLog = log;
  }
  return self;
}

- (void)detach {
  _stateLog = nullptr;
}

- (void)dealloc {
  if (_stateLog != nullptr) {
    _stateLog->deallocated = true;
  }
  [super dealloc];
}

- (void)bridge:(YQDBridge*)bridge handleEvent:(YQDBridgeStateUpdatedEvent)event {
  (void)bridge;
  if (_stateLog == nullptr) {
    return;
  }
  _stateLog->events.push_back(event);
  _stateLog->off_main = _stateLog->off_main || std::this_thread::get_id() != _stateLog->main_thread;
}

@end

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
  observer = [[ZubRoadConnectionObserver alloc] initWithRoadLog:&log];
  state_observer = [[ZubRoadStateObserver alloc] initWithStateLog:&state_log];
  NSString* host = [NSString stringWithUTF8String:simulator.host().c_str()];
  ZubRoadConnectionObserver* told = observer;
  ZubRoadStateObserver* state_told = state_observer;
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
  const std::size_t from = log.events.size();
  const std::size_t state_from = state_log.events.size();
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
    return std::find(log.events.begin() + static_cast<std::ptrdiff_t>(std::min(from, log.events.size())),
                     log.events.end(), event) != log.events.end();
  });
}

bool ObjcRoad::drain_until_state_event(int event, std::size_t from) {
  return drain_until([&] {
    return std::find(state_log.events.begin() + static_cast<std::ptrdiff_t>(std::min(from, state_log.events.size())),
                     state_log.events.end(), event) != state_log.events.end();
  });
}

bool ObjcRoad::drain_until_in_order(std::size_t from, int first, int second) {
  return drain_until([&] {
    const auto begin = log.events.begin() + static_cast<std::ptrdiff_t>(std::min(from, log.events.size()));
    const auto found = std::find(begin, log.events.end(), first);
    return found != log.events.end() && std::find(found + 1, log.events.end(), second) != log.events.end();
  });
}

void ObjcRoad::let_bridge_go() {
  NSArray* connections = [bridge bridgeConnections];
  YQDBridgeConnection* connection = [connections count] > 0 ? [connections objectAtIndex:0] : nil;
  const bool was_connected = connection != nil && [connection getState] != zubsdk::IBridgeConnection::DISCONNECTED;
  const std::size_t from = log.events.size();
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
