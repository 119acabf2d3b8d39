// BridgeStateDeviceStateUpdater merges a device state (other than a light state) into the device the record names and
// always raises that kind's event.
// It merges on ADD, UPDATE and REPLACE and ignores REMOVE.
#pragma once

#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdater.h"

namespace zubsdk {

class BridgeStateDeviceStateUpdater : public BridgeStateDomainObjectUpdater {
 public:
  static constexpr const char* CLASS_NAME = "BridgeStateDeviceStateUpdater";

  BridgeStateDeviceStateUpdater() : BridgeStateDomainObjectUpdater(CLASS_NAME) {}

  Events process(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;
  Events update(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;
};

}  // namespace zubsdk
