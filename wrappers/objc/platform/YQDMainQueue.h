// YQDMainQueue is the main queue on Linux, where no run loop drains it:
// completion blocks and observers of the binding are queued there, in the
// order the SDK reported, and run only when the application's main thread
// drains the queue, as an application's run loop does on an Apple platform.
// Each item runs in an autorelease pool of its own, and work queued by an
// item runs later in the same call, never inside that item.
//
// Call only from the application's main thread (one thread at a time).
#pragma once

#import <Foundation/Foundation.h>

#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDMainQueue : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;

// Runs queued work, and work queued meanwhile from any thread, until
// limitDate has passed, waiting for work in between. A date in the past (or
// nil) runs what is queued now and returns.
+ (void)runUntilDate:(nullable NSDate*)limitDate;

// Runs queued work until condition answers YES (asked once before the first
// item and after each) or timeout seconds have passed, waiting for work in
// between; answers whether condition answered YES. A nil condition never
// does; a negative or NaN timeout is 0.
+ (BOOL)drainUntil:(nullable BOOL (^)(void))condition timeout:(NSTimeInterval)timeout;

// Runs what is queued now and what that work queues, without waiting;
// answers how many items ran.
+ (NSUInteger)drain;
@end

NS_ASSUME_NONNULL_END
