#import "wrappers/objc/connection/YQDHeartbeatManager+Private.h"

#include <climits>
#include <cmath>
#include <memory>

#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "wrappers/objc/connection/ConnectionKinds.h"

namespace {

// The connection's manager now, or null. The answer shares the manager with
// the connection: should the connection drop it while a call runs (a
// disconnect on another thread), the manager lives until the call ends.
std::shared_ptr<zubsdk::IHeartbeatManager> yqd_current_heartbeat_manager(YQDBridgeConnection* connection) {
  const std::shared_ptr<zubsdk::IBridgeConnection> core =
      connection == nil ? nullptr : [connection cppBridgeConnection];
  return zubsdk_ios::shared_heartbeat_manager_of_connection(core.get());
}

const int YQD_HEARTBEAT_NO_MANAGER = static_cast<int>(zubsdk::RETURN_CODE_NOT_ALLOWED);

}  // namespace

@implementation YQDHeartbeatManager

- (id)init {
  return [self initWithBridgeConnection:nil];
}

- (id)initWithBridgeConnection:(YQDBridgeConnection*)connection {
  self = [super init];
  if (self != nil) {
    _bridgeConnection = [connection retain];
  }
  return self;
}

- (void)dealloc {
  [_bridgeConnection release];
  _bridgeConnection = nil;
  [super dealloc];
}

// An interval out of range stays out of range (as the other bindings pass a
// negative one on), so the core refuses it rather than polling every 250 ms
// or every 24 days; the conversion itself stays defined for every double.
+ (unsigned int)millisecondsOfInterval:(double)interval {
  const double milliseconds = interval * 1000.0;
  if (std::isnan(milliseconds) || milliseconds <= -1.0 || milliseconds >= 4294967296.0) {
    return UINT_MAX;
  }
  return milliseconds < 1.0 ? 0u : static_cast<unsigned int>(milliseconds);
}

- (int)startHeartbeatWithType:(YQDBridgeStateCacheType)type interval:(double)interval {
  const std::shared_ptr<zubsdk::IHeartbeatManager> manager = yqd_current_heartbeat_manager(_bridgeConnection);
  if (manager == nullptr) {
    return YQD_HEARTBEAT_NO_MANAGER;
  }
  return static_cast<int>(manager->start_heartbeat(static_cast<zubsdk::BridgeStateCacheType>(type),
                                                   [YQDHeartbeatManager millisecondsOfInterval:interval]));
}

- (int)stopHeartbeatWithType:(YQDBridgeStateCacheType)type {
  const std::shared_ptr<zubsdk::IHeartbeatManager> manager = yqd_current_heartbeat_manager(_bridgeConnection);
  return manager == nullptr ? YQD_HEARTBEAT_NO_MANAGER
                            : static_cast<int>(manager->stop_heartbeat(static_cast<zubsdk::BridgeStateCacheType>(type)));
}

- (int)stopAllHeartbeats {
  const std::shared_ptr<zubsdk::IHeartbeatManager> manager = yqd_current_heartbeat_manager(_bridgeConnection);
  return manager == nullptr ? YQD_HEARTBEAT_NO_MANAGER : static_cast<int>(manager->stop_all_heartbeats());
}

- (int)performOneHeartbeatOfType:(YQDBridgeStateCacheType)type {
  const std::shared_ptr<zubsdk::IHeartbeatManager> manager = yqd_current_heartbeat_manager(_bridgeConnection);
  return manager == nullptr
             ? YQD_HEARTBEAT_NO_MANAGER
             : static_cast<int>(manager->perform_one_heartbeat(static_cast<zubsdk::BridgeStateCacheType>(type)));
}

- (void)setShouldUpdateBridgeState:(BOOL)shouldUpdate {
  if (const std::shared_ptr<zubsdk::IHeartbeatManager> manager = yqd_current_heartbeat_manager(_bridgeConnection)) {
    manager->set_should_update_bridge_state(shouldUpdate == YES);
  }
}

@end
