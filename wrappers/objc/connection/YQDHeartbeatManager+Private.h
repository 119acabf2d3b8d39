// The binding's side of YQDHeartbeatManager.h: what only the binding and its
// tests use.
#pragma once

#import "wrappers/objc/connection/YQDHeartbeatManager.h"

@interface YQDHeartbeatManager ()
// Retains connection.
- (id)initWithBridgeConnection:(YQDBridgeConnection*)connection;

// The interval conversion of startHeartbeatWithType:interval:.
+ (unsigned int)millisecondsOfInterval:(double)interval;
@end
