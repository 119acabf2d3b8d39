// StateEventRecorder is a bridge-state callback for tests: it records every
// event it receives with the bridge it came with and the thread it arrived
// on (an EventRecorder), so a test can wait for a number of events and check
// their order and thread. An optional hook runs inside each delivery, after
// the event is recorded (to unregister or read the state from a callback).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "test_support/EventRecorder.h"

namespace zub_test {

class StateEventRecorder : public zubsdk::IBridgeStateUpdatedCallback {
 public:
  struct Delivery {
    zubsdk::IBridge* bridge;
    zubsdk::BridgeStateUpdatedEvent event;
  };

  // Runs on the dispatcher thread inside each delivery; set before events flow.
  void set_hook(std::function<void(zubsdk::BridgeStateUpdatedEvent)> hook) { _hook = std::move(hook); }

  void on_bridge_state_updated(zubsdk::IBridge* bridge, zubsdk::BridgeStateUpdatedEvent event) override {
    deliveries.record(Delivery{bridge, event});
    if (_hook) {
      _hook(event);
    }
  }

  // The events recorded so far, in order.
  std::vector<zubsdk::BridgeStateUpdatedEvent> events() const {
    std::vector<zubsdk::BridgeStateUpdatedEvent> result;
    for (const auto& delivery : deliveries.events()) {
      result.push_back(delivery.value.event);
    }
    return result;
  }

  EventRecorder<Delivery> deliveries;

 private:
  std::function<void(zubsdk::BridgeStateUpdatedEvent)> _hook;
};

}  // namespace zub_test
