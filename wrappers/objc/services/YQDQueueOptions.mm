#import "wrappers/objc/services/YQDQueueOptions+Private.h"

#include <utility>

struct YQDQueueOptionsImpl {
  std::shared_ptr<zubsdk::QueueOptions> options;
};

@implementation YQDQueueOptions

@dynamic optimizerEnabled, ignoreSendingTooFast, waitForResponse, cacheType, cppQueueOptions;

- (id)init {
  return [self initWithOptimizerEnabled:YES ignoreSendingTooFast:NO waitForResponse:YES];
}

- (id)initWithOptimizerEnabled:(BOOL)optimizerEnabled
          ignoreSendingTooFast:(BOOL)ignoreSendingTooFast
               waitForResponse:(BOOL)waitForResponse {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _impl = new YQDQueueOptionsImpl();
  _impl->options = std::make_shared<zubsdk::QueueOptions>(optimizerEnabled == YES, ignoreSendingTooFast == YES,
                                                          waitForResponse == YES,
                                                          zubsdk::QUEUE_CACHE_TYPE_AFTER_EXECUTION);
  return self;
}

- (void)dealloc {
  delete _impl;
  _impl = nullptr;
  [super dealloc];
}

- (zubsdk::QueueOptions*)queueOptionsOrNull {
  return _impl == nullptr ? nullptr : _impl->options.get();
}

- (BOOL)optimizerEnabled {
  zubsdk::QueueOptions* options = [self queueOptionsOrNull];
  return options != nullptr && options->get_optimizer_enabled() ? YES : NO;
}

- (void)setOptimizerEnabled:(BOOL)value {
  if (zubsdk::QueueOptions* options = [self queueOptionsOrNull]) {
    options->set_optimizer_enabled(value == YES);
  }
}

- (BOOL)ignoreSendingTooFast {
  zubsdk::QueueOptions* options = [self queueOptionsOrNull];
  return options != nullptr && options->get_ignore_sending_too_fast() ? YES : NO;
}

- (void)setIgnoreSendingTooFast:(BOOL)value {
  if (zubsdk::QueueOptions* options = [self queueOptionsOrNull]) {
    options->set_ignore_sending_too_fast(value == YES);
  }
}

- (BOOL)waitForResponse {
  zubsdk::QueueOptions* options = [self queueOptionsOrNull];
  return options != nullptr && options->get_wait_for_repsonse() ? YES : NO;
}

- (void)setWaitForResponse:(BOOL)value {
  if (zubsdk::QueueOptions* options = [self queueOptionsOrNull]) {
    options->set_wait_for_response(value == YES);
  }
}

- (YQDQueueCacheType)cacheType {
  zubsdk::QueueOptions* options = [self queueOptionsOrNull];
  return options == nullptr ? YQDQueueCacheTypeUnset : static_cast<YQDQueueCacheType>(options->get_cache_type());
}

- (void)setCacheType:(YQDQueueCacheType)value {
  if (zubsdk::QueueOptions* options = [self queueOptionsOrNull]) {
    options->set_cache_type(static_cast<zubsdk::QueueCacheType>(value));
  }
}

- (std::shared_ptr<zubsdk::QueueOptions>)cppQueueOptions {
  return _impl == nullptr ? nullptr : _impl->options;
}

- (void)setCppQueueOptions:(std::shared_ptr<zubsdk::QueueOptions>)options {
  if (_impl != nullptr) {
    _impl->options = std::move(options);
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"optimizerEnabled"];
  [keys addObject:@"ignoreSendingTooFast"];
  [keys addObject:@"waitForResponse"];
  [keys addObject:@"cacheType"];
  return keys;
}

@end
