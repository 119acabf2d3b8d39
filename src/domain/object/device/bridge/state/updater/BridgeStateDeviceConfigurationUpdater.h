// BridgeStateDeviceConfigurationUpdater merges a device configuration (other than the bridge's) into the device the
// record names and always raises that kind's event.
// It merges on ADD, UPDATE and REPLACE and ignores REMOVE.
#pragma once

#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdater.h"

namespace zubsdk {

class BridgeStateDeviceConfigurationUpdater : public BridgeStateDomainObjectUpdater {
 public:
  static constexpr const char* CLASS_NAME = "BridgeStateDeviceConfigurationUpdater";

  BridgeStateDeviceConfigurationUpdater() : BridgeStateDomainObjectUpdater(CLASS_NAME) {}

  Events process(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;
  Events update(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;
};

}  // namespace zubsdk
