// BridgeStateLightStateUpdater applies a light state the bridge confirmed to
// what it was sent to, by the record's kind: a light, luminaire or light
// source (202, 251, 252) merges it; a group (102) passes it to each of its
// lights that is on or that the state switches on (LIGHTS_AND_GROUPS
// whenever the group is stored, even when no light changed); a scene (103)
// stores it for the light that is the state's parent. Only UPDATE records
// act; the record's object is the LightState.
#pragma once

#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdater.h"

namespace zubsdk {

class BridgeStateLightStateUpdater : public BridgeStateDomainObjectUpdater {
 public:
  static constexpr const char* CLASS_NAME = "BridgeStateLightStateUpdater";

  BridgeStateLightStateUpdater() : BridgeStateDomainObjectUpdater(CLASS_NAME) {}

  Events process(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;

 private:
  Events update_light_state_on_light(BridgeState& state, const BridgeStateUpdate& record);
  Events update_light_state_on_lights_of_group(BridgeState& state, const BridgeStateUpdate& record);
  Events update_light_state_on_scene(BridgeState& state, const BridgeStateUpdate& record);
};

}  // namespace zubsdk
