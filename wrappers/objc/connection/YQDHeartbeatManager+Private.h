// The binding's side of YQDHeartbeatManager.h: what only the binding and its
// tests use.
#pragma once

#import "wrappers/objc/connection/YQDHeartbeatManager.h"

@interface YQDHeartbeatManager ()
// Retains connection.
- (id)initWithBridgeConnection:(YQDBridgeConnection*)connection;

// The interval conversion of startHeartbeatWithType:interval:: whole
// milliseconds, or UINT_MAX (beyond every interval the core keeps) for NaN,
// a negative interval and one of 2^32 ms or more.
+ (unsigned int)millisecondsOfInterval:(double)interval;
@end
