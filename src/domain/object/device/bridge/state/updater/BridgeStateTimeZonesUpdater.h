// BridgeStateTimeZonesUpdater merges the time zones the bridge offers into the state's own; it raises no event.
// It merges on ADD, UPDATE and REPLACE and ignores REMOVE.
#pragma once

#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdater.h"

namespace zubsdk {

class BridgeStateTimeZonesUpdater : public BridgeStateDomainObjectUpdater {
 public:
  static constexpr const char* CLASS_NAME = "BridgeStateTimeZonesUpdater";

  BridgeStateTimeZonesUpdater() : BridgeStateDomainObjectUpdater(CLASS_NAME) {}

  Events process(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;
  Events update(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;
};

}  // namespace zubsdk
