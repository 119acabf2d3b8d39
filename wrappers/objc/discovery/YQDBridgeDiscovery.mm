#import "wrappers/objc/discovery/YQDBridgeDiscovery+Private.h"

#include <Block.h>

#include <utility>

#import "wrappers/objc/discovery/YQDBridgeDiscoveryResult+Private.h"
#import "wrappers/objc/discovery/YQDBridgeDiscoveryReturnCodeWrapper+Private.h"
#include "wrappers/objc/discovery/DiscoveryCore.h"
#include "wrappers/objc/platform/MainQueue.h"

struct YQDBridgeDiscoveryCppFields {
  std::shared_ptr<zubsdk::BridgeDiscovery> discovery;
  std::shared_ptr<zubsdk::BridgeDiscoveryCallbackLambda> callback;
};

namespace {

// What one search's callback holds: the discovery object weakly, a copy of
// the handler, and the callback itself until its report has run.
struct DiscoverySearchSlot {
  __weak YQDBridgeDiscovery* owner = nil;
  YQDBridgeDiscoveryCompletionHandler handler = nil;  // a Block_copy, released with the slot
  std::shared_ptr<zubsdk::BridgeDiscoveryCallbackLambda> self;

  ~DiscoverySearchSlot() {
    if (handler != nil) {
      Block_release(handler);
    }
  }
};

void report_discovery_search(const std::shared_ptr<DiscoverySearchSlot>& slot,
                             zubsdk_lib::UniqueVectorPtr<const zubsdk::BridgeDiscoveryResult> results,
                             zubsdk::BridgeDiscoveryReturnCode code) {
  // Declared first, destroyed last: the callback (and this function's
  // captures) go only when everything below is done.
  std::shared_ptr<zubsdk::BridgeDiscoveryCallbackLambda> keep_callback = std::move(slot->self);
  YQDBridgeDiscovery* owner = nil;
  @autoreleasepool {
    // Our own reference, without one left in a pool of this thread: the last
    // release then happens on the main queue, never here.
    owner = [slot->owner retain];
  }
  if (owner == nil) {
    return;  // the discovery object is gone: nothing to deliver
  }
  NSMutableDictionary* found = nil;
  int wrapped_code = 0;
  @autoreleasepool {
    [[owner searchLock] lock];
    found = [[NSMutableDictionary alloc] init];
    wrapped_code = [YQDBridgeDiscoveryReturnCodeWrapper wrap:code];
    for (auto& element : results) {
      auto* result = const_cast<zubsdk::BridgeDiscoveryResult*>(element);
      element = nullptr;  // the wrapper owns it from here
      YQDBridgeDiscoveryResult* wrapper = [YQDBridgeDiscoveryResult wrapBridgeDiscoveryResult:result];
      NSString* unique_id = [wrapper uniqueId];
      if (wrapper != nil && [unique_id length] > 0) {
        [found setObject:wrapper forKey:unique_id];
      }
    }
    [owner setSearching:NO];
    [[owner searchLock] unlock];
  }
  YQDBridgeDiscoveryCompletionHandler handler = Block_copy(slot->handler);
  zubsdk_ios::post_to_main([owner, found, handler, wrapped_code]() {
    @autoreleasepool {
      if (handler != nil) {
        handler(found, wrapped_code);
      }
      Block_release(handler);
      [found release];
      [owner release];
    }
  });
}

}  // namespace

@implementation YQDBridgeDiscovery

@synthesize searching = _searching;
@synthesize searchLock = _searchLock;

- (instancetype)init {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _searchLock = [NSLock new];
  _cpp = new YQDBridgeDiscoveryCppFields();
  _cpp->discovery = zubsdk_ios::make_core_bridge_discovery();
  return self;
}

- (void)dealloc {
  // Stops a running search and waits for its thread; its report then finds
  // this object gone.
  std::shared_ptr<zubsdk::BridgeDiscovery> discovery = std::move(_cpp->discovery);
  if (discovery) {
    zubsdk_ios::core_discovery_stop(*discovery);
  }
  discovery.reset();
  delete _cpp;
  [_searchLock release];
  [super dealloc];
}

- (void)search:(int)options withCompletionHandler:(YQDBridgeDiscoveryCompletionHandler)handler {
  [_searchLock lock];
  if (_searching) {
    [_searchLock unlock];
    if (handler != nil) {
      handler([NSDictionary dictionary], [YQDBridgeDiscoveryReturnCodeWrapper wrap:zubsdk::RETURN_CODE_BUSY]);
    }
    return;
  }
  auto slot = std::make_shared<DiscoverySearchSlot>();
  slot->owner = self;
  if (handler != nil) {
    slot->handler = Block_copy(handler);
  }
  auto callback = std::make_shared<zubsdk::BridgeDiscoveryCallbackLambda>(
      [slot](zubsdk_lib::UniqueVectorPtr<const zubsdk::BridgeDiscoveryResult> results,
             zubsdk::BridgeDiscoveryReturnCode code) { report_discovery_search(slot, std::move(results), code); });
  slot->self = callback;
  _searching = YES;
  _cpp->callback = callback;
  std::shared_ptr<zubsdk::BridgeDiscovery> discovery = _cpp->discovery;
  [_searchLock unlock];
  if (discovery) {
    zubsdk_ios::core_discovery_search(*discovery, options, callback.get());
  }
}

- (BOOL)isSearching {
  std::shared_ptr<zubsdk::BridgeDiscovery> discovery = _cpp->discovery;
  if (discovery && zubsdk_ios::core_discovery_is_searching(*discovery)) {
    return YES;
  }
  [_searchLock lock];
  const BOOL searching = _searching;
  [_searchLock unlock];
  return searching;
}

- (void)stop {
  std::shared_ptr<zubsdk::BridgeDiscovery> discovery = _cpp->discovery;
  if (discovery) {
    zubsdk_ios::core_discovery_stop(*discovery);
  }
}

- (std::shared_ptr<zubsdk::BridgeDiscovery>)cppBridgeDiscovery {
  return _cpp->discovery;
}

- (void)setCppBridgeDiscovery:(std::shared_ptr<zubsdk::BridgeDiscovery>)discovery {
  _cpp->discovery = std::move(discovery);
}

- (std::shared_ptr<zubsdk::BridgeDiscoveryCallbackLambda>)cppBridgeDiscoveryCallback {
  [_searchLock lock];
  std::shared_ptr<zubsdk::BridgeDiscoveryCallbackLambda> callback = _cpp->callback;
  [_searchLock unlock];
  return callback;
}

- (void)setCppBridgeDiscoveryCallback:(std::shared_ptr<zubsdk::BridgeDiscoveryCallbackLambda>)callback {
  [_searchLock lock];
  _cpp->callback = std::move(callback);
  [_searchLock unlock];
}

@end
