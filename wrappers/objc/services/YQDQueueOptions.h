// The options of a bridge's request queue, handed to a bridge with
// setQueueOptions:. The wrapper owns its core value; every property reads
// and writes it at the call. Used on one thread at a time.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

struct YQDQueueOptionsImpl;

@interface YQDQueueOptions : YQDObject {
  struct YQDQueueOptionsImpl* _impl;
}

// Optimizer on, sending too fast not ignored, waiting for responses, cache
// type after execution (results written into the bridge state then).
- (id)init;
// The three flags given; cache type after execution.
- (id)initWithOptimizerEnabled:(BOOL)optimizerEnabled
          ignoreSendingTooFast:(BOOL)ignoreSendingTooFast
               waitForResponse:(BOOL)waitForResponse;

@property(nonatomic) BOOL optimizerEnabled;
@property(nonatomic) BOOL ignoreSendingTooFast;
@property(nonatomic) BOOL waitForResponse;
// The core's queue cache type unchanged.
@property(nonatomic) YQDQueueCacheType cacheType;
@end

NS_ASSUME_NONNULL_END
