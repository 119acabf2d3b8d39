// Delivers discovery outcomes to an IBridgeDiscoveryCallback.
//
// Threads: the code-only dispatch calls the callback on the calling thread;
// the dispatch with results starts a detached delivery thread and returns
// at once. A callback that throws is caught and logged on its own thread.
#pragma once

#include "modules/bridgediscovery/bridgediscovery/IBridgeDiscoveryCallback.h"
#include "support/std/Vector.h"

namespace zubsdk {

class BridgeDiscoveryCallbackDispatcher {
 public:
  BridgeDiscoveryCallbackDispatcher() = delete;

  // Calls callback at once with an empty owning list and code; a null
  // callback gets nothing.
  static void dispatch(IBridgeDiscoveryCallback* callback, BridgeDiscoveryReturnCode code);

  // Takes the results (new objects, now owned here) and calls callback with
  // them as an owning list and code, on a new detached thread. The callback
  // is borrowed until that call has returned. A null callback logs the
  // warning "BridgeDiscovery: no callback defined " and the results are
  // deleted.
  static void dispatch(IBridgeDiscoveryCallback* callback, const zubsdk_lib::Vector<BridgeDiscoveryResult*>& results,
                       BridgeDiscoveryReturnCode code);
};

}  // namespace zubsdk
