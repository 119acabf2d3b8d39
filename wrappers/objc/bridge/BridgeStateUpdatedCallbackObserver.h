// The adapter between a core bridge state and one Objective-C state observer.
// The core calls it on the state's dispatcher thread, one event at a time in
// order. Under its mutex it loads the observer and the bridge wrapper with
// retaining loads and posts one block to the main queue, which sends
// bridge:handleEvent: when the bridge wrapper was alive at that load, and
// releases both there (a wrapper's last release never happens on the
// dispatcher thread). It never waits for the main queue, so unregistering it
// from the main thread cannot deadlock.
//
// Made and owned by a YQDBridgeState, which unregisters it from the core
// state before deleting it. Counted in live_adapters(). Objective-C++ only.
#pragma once

#import <Foundation/Foundation.h>

#include <mutex>

#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"

@class YQDBridge;
@protocol YQDBridgeStateUpdateObserver;

namespace zubsdk_ios {

class BridgeStateUpdatedCallbackObserver : public zubsdk::IBridgeStateUpdatedCallback {
 public:
  // Both held weakly; a nil bridge drops every event.
  BridgeStateUpdatedCallbackObserver(id<YQDBridgeStateUpdateObserver> observer, YQDBridge* bridge);
  ~BridgeStateUpdatedCallbackObserver() override;
  BridgeStateUpdatedCallbackObserver(const BridgeStateUpdatedCallbackObserver&) = delete;
  BridgeStateUpdatedCallbackObserver& operator=(const BridgeStateUpdatedCallbackObserver&) = delete;

  // Replaces the observer (nil silences the adapter). Any thread.
  void set_observer(id<YQDBridgeStateUpdateObserver> observer);
  // Whether the observer is observer (compared by address). Any thread.
  bool observes(id observer);
  // Forgets the bridge wrapper: its end has begun. Any thread.
  void clear_bridge();

  void on_bridge_state_updated(zubsdk::IBridge* bridge, zubsdk::BridgeStateUpdatedEvent event) override;

 private:
  __weak id<YQDBridgeStateUpdateObserver> _observer;
  std::mutex _mutex;  // guards _observer and _bridge
  __weak YQDBridge* _bridge;
};

}  // namespace zubsdk_ios
