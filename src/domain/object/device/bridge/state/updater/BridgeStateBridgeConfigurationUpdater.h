// BridgeStateBridgeConfigurationUpdater merges a bridge configuration into
// the state's own (REMOVE is ignored). Before the merge it
// - stores the user name of a bridge first known by its address under the
//   bridge's unique id too (the user-name store is read and written under
//   the model lock);
// - gives every device whose software update is under way the update state
//   the bridge's new system update state implies; a state that implies
//   nothing for a device (it maps to UNKNOWN) changes no device.
// It always raises BRIDGE_CONFIG, also when nothing changed, and folds
// events only for the FULL_CONFIG cache type (into FULL_CONFIG).
#pragma once

#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdater.h"

namespace zubsdk {

class BridgeConfiguration;

class BridgeStateBridgeConfigurationUpdater : public BridgeStateDomainObjectUpdater {
 public:
  static constexpr const char* CLASS_NAME = "BridgeStateBridgeConfigurationUpdater";

  BridgeStateBridgeConfigurationUpdater() : BridgeStateDomainObjectUpdater(CLASS_NAME) {}

  Events process(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;
  Events update(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;
  Events check_events_for_cache_type(BridgeStateCacheType cache_type, const Events& events) override;

 private:
  void check_and_persist_username_for_old_bridge(const BridgeConfiguration& current,
                                                 const BridgeConfiguration& configuration) const;
  Events update_device_update_states(BridgeState& state, const BridgeConfiguration& current,
                                     const BridgeConfiguration& configuration) const;
};

}  // namespace zubsdk
