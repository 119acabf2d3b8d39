#import "wrappers/objc/bridge/BridgeStateUpdatedCallbackObserver.h"

#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeState+Private.h"
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

extern "C" id objc_loadWeakRetained(id* slot);

namespace {

// A retaining load without autorelease: an autoreleased wrapper could see its
// last release when the dispatcher thread's pool drains.
id yqd_state_adapter_weak_load(void* slot) { return objc_loadWeakRetained(static_cast<id*>(slot)); }

}  // namespace

namespace zubsdk_ios {

BridgeStateUpdatedCallbackObserver::BridgeStateUpdatedCallbackObserver(id<YQDBridgeStateUpdateObserver> observer,
                                                                       YQDBridge* bridge) {
  _observer = observer;
  _bridge = bridge;
  count_adapter_created();
}

BridgeStateUpdatedCallbackObserver::~BridgeStateUpdatedCallbackObserver() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _observer = nil;
    _bridge = nil;
  }
  count_adapter_destroyed();
}

void BridgeStateUpdatedCallbackObserver::set_observer(id<YQDBridgeStateUpdateObserver> observer) {
  std::lock_guard<std::mutex> lock(_mutex);
  _observer = observer;
}

bool BridgeStateUpdatedCallbackObserver::observes(id observer) {
  std::lock_guard<std::mutex> lock(_mutex);
  id held = yqd_state_adapter_weak_load(static_cast<void*>(&_observer));
  const bool same = held != nil && held == observer;
  [held release];
  return same;
}

void BridgeStateUpdatedCallbackObserver::clear_bridge() {
  std::lock_guard<std::mutex> lock(_mutex);
  _bridge = nil;
}

void BridgeStateUpdatedCallbackObserver::on_bridge_state_updated(zubsdk::IBridge* /*bridge*/,
                                                                 zubsdk::BridgeStateUpdatedEvent event) {
  @autoreleasepool {
    std::lock_guard<std::mutex> lock(_mutex);
    id<YQDBridgeStateUpdateObserver> observer = yqd_state_adapter_weak_load(static_cast<void*>(&_observer));
    YQDBridge* bridge = yqd_state_adapter_weak_load(static_cast<void*>(&_bridge));
    if (observer == nil && bridge == nil) {
      return;
    }
    const YQDBridgeStateUpdatedEvent number = static_cast<YQDBridgeStateUpdatedEvent>(event);
    post_to_main([observer, bridge, number] {
      @autoreleasepool {
        // An object that does not answer the observer's message is skipped
        // rather than raising on the main queue.
        if (observer != nil && bridge != nil && [observer respondsToSelector:@selector(bridge:handleEvent:)]) {
          [observer bridge:bridge handleEvent:number];
        }
        [bridge release];
        [observer release];
      }
    });
  }
}

}  // namespace zubsdk_ios
