// BridgeStateDeviceSearchStatusUpdater keeps the state's device-search status
// (REMOVE is ignored). A status is never merged: a REPLACE puts a differing
// copy in place of the held one, which the state then holds; ADD and UPDATE
// only store a first status. Every ADD or UPDATE raises
// DEVICE_SEARCH_STATUS, a REPLACE only when a copy was stored.
#pragma once

#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdater.h"

namespace zubsdk {

class BridgeStateDeviceSearchStatusUpdater : public BridgeStateDomainObjectUpdater {
 public:
  static constexpr const char* CLASS_NAME = "BridgeStateDeviceSearchStatusUpdater";

  BridgeStateDeviceSearchStatusUpdater() : BridgeStateDomainObjectUpdater(CLASS_NAME) {}

  Events process(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;
  Events update(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;
  Events replace(BridgeState& state, const BridgeStateUpdate& record, IDomainObject** stored,
                 BridgeStateCacheType cache_type) override;
  Events add(BridgeState& state, const BridgeStateUpdate& record, IDomainObject** stored,
             BridgeStateCacheType cache_type) override;
};

}  // namespace zubsdk
