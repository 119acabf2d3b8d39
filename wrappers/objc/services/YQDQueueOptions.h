// The options of a bridge's request queue, handed to a bridge with
// setQueueOptions:. The wrapper owns its core value; every property reads
// and writes it at the call. Used on one thread at a time.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"

struct YQDQueueOptionsImpl;

@interface YQDQueueOptions : YQDObject {
  struct YQDQueueOptionsImpl* _impl;
}

// Optimizer on, sending too fast not ignored, waiting for responses, cache
// type 1 (results written into the bridge state after execution).
- (id)init;
// The three flags given; cache type 1.
- (id)initWithOptimizerEnabled:(BOOL)optimizerEnabled
          ignoreSendingTooFast:(BOOL)ignoreSendingTooFast
               waitForResponse:(BOOL)waitForResponse;

@property(nonatomic) BOOL optimizerEnabled;
@property(nonatomic) BOOL ignoreSendingTooFast;
@property(nonatomic) BOOL waitForResponse;
// The core's queue cache type unchanged: 0 unset, 1 after execution, 2
// directly when prepared, 3 never.
@property(nonatomic) int cacheType;
@end
