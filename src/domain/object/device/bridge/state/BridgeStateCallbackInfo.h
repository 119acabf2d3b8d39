// BridgeStateCallbackInfo is one pending delivery of a bridge state's
// dispatcher: the event and the callback to receive it (borrowed).
#pragma once

#include "src/domain/types/BridgeStateUpdatedEvent.h"

namespace zubsdk {

class IBridgeStateUpdatedCallback;

struct BridgeStateCallbackInfo {
  BridgeStateUpdatedEvent event = BRIDGE_STATE_UPDATED_EVENT_INITIALIZED;
  IBridgeStateUpdatedCallback* callback = nullptr;  // not owned; null is skipped
};

}  // namespace zubsdk
