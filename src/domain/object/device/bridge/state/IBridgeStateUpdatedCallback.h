// IBridgeStateUpdatedCallback is the application's listener for changes of a
// bridge's model. on_bridge_state_updated is called on the bridge state's own
// dispatcher thread, one event at a time, in the order the events were
// raised, never on a thread that is updating the model.
//
// The library never deletes a callback. A callback may read the bridge state
// and register or unregister callbacks from inside on_bridge_state_updated,
// but must not destroy the bridge or its state there (their destruction
// waits for the delivery in progress).
#pragma once

#include "src/domain/types/BridgeStateUpdatedEvent.h"

namespace zubsdk {

class IBridge;

class IBridgeStateUpdatedCallback {
 public:
  virtual ~IBridgeStateUpdatedCallback() = default;

  // bridge: the state's bridge (not owned; null when the state has none).
  virtual void on_bridge_state_updated(IBridge* bridge, BridgeStateUpdatedEvent event) = 0;

 protected:
  IBridgeStateUpdatedCallback() = default;
  IBridgeStateUpdatedCallback(const IBridgeStateUpdatedCallback&) = default;
  IBridgeStateUpdatedCallback& operator=(const IBridgeStateUpdatedCallback&) = default;
};

}  // namespace zubsdk
