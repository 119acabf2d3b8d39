// BridgeStateLightUpdater merges lights, compound lights, light sources and
// luminaires. Besides the device updater's steps it keeps group "0"
// complete (every light that is added, updated or replaced is in it) and,
// when a light is removed, takes its identifier out of every group, group
// "0" and every scene; a light that was the member of a luminaire's light
// source leaves that source, an empty source leaves the luminaire (with its
// backing group), and an empty luminaire leaves the state (with its backing
// group).
#pragma once

#include "src/domain/object/device/bridge/state/updater/BridgeStateDeviceUpdater.h"

namespace zubsdk {

class BridgeStateLightUpdater : public BridgeStateDeviceUpdater {
 public:
  static constexpr const char* CLASS_NAME = "BridgeStateLightUpdater";

  BridgeStateLightUpdater() : BridgeStateDeviceUpdater(CLASS_NAME) {}

  // The base process, then (unless REMOVE) group "0" gains what it lacks,
  // one LIGHTS_AND_GROUPS per light added; all folded for the cache type.
  Events process(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;
  // The steps described above, then the base remove.
  Events remove(BridgeState& state, const BridgeStateUpdate& record) override;

 private:
  Events remove_light_from_groups(BridgeState& state, const BridgeStateUpdate& record);
  Events remove_light_from_scenes(BridgeState& state, const BridgeStateUpdate& record);
  // parent is the removed light's parent, a compound light.
  Events remove_light_from_light_source(BridgeState& state, const BridgeStateUpdate& record, IDomainObject* parent);
  // Removes the group with identifier through the base remove (its events
  // dropped); a null identifier removes nothing.
  void remove_backing_group(BridgeState& state, const clip::String* identifier);
};

}  // namespace zubsdk
