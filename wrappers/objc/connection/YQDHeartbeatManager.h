// The heartbeat of one connection for Objective-C: periodic reads of parts
// of the bridge's state. It holds the connection wrapper, not the core's
// heartbeat manager, which the connection replaces or deletes whenever it
// stops being authenticated: each call asks the connection for its current
// manager and answers -106 while there is none. So an object kept across a
// reconnect works through the connection's new manager.
//
// The type arguments are bridge-state cache types with the core's values.
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDBridgeConnection;

// Handed out by a connection (heartbeatManager).
@interface YQDHeartbeatManager : NSObject {
  YQDBridgeConnection* _bridgeConnection;
}

- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;

// interval in seconds, made whole milliseconds (truncated; below 250 ms the
// core polls every 250 ms). An interval the heartbeat cannot keep (NaN, a
// negative one, one beyond 2^31 - 1 ms) reaches the core out of its range,
// and the core refuses it with -102, as it refuses a cache type outside its
// table.
- (int)startHeartbeatWithType:(YQDBridgeStateCacheType)type interval:(double)interval;
- (int)stopHeartbeatWithType:(YQDBridgeStateCacheType)type;
- (int)stopAllHeartbeats;
- (int)performOneHeartbeatOfType:(YQDBridgeStateCacheType)type;
- (void)setShouldUpdateBridgeState:(BOOL)shouldUpdate;
@end

NS_ASSUME_NONNULL_END
